import { format, parseISO } from "date-fns";
import { de } from "date-fns/locale";
import { hhmm, minutesOfHours } from "../durations";

const readable = (value: string | null | undefined): Date | undefined => {
  if (!value) return undefined;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? undefined : date;
};

export const clockTime = (iso: string | null | undefined) => {
  const date = readable(iso);
  return date ? format(date, "HH:mm") : "—";
};
export const weekdayDate = (day: string | undefined) =>
  day ? format(parseISO(day), "EEE, dd.MM.yyyy", { locale: de }) : "—";
export const weekdayShort = (iso: string | null | undefined) => {
  const date = readable(iso);
  return date ? format(date, "EEE, dd.MM.", { locale: de }) : "—";
};
export const weekdayStamp = (iso: string | null | undefined) => {
  const date = readable(iso);
  return date ? format(date, "EEE, dd.MM., HH:mm", { locale: de }) : "—";
};
export const hoursLabel = (hours: unknown) => {
  const minutes = minutesOfHours(hours);
  return minutes === undefined ? "—" : hhmm(minutes);
};
/** The requested span of a correction, whole minutes, never negative; "—" when an end is missing. */
export const spanLabel = (from: string | null | undefined, to: string | null | undefined) => {
  const a = readable(from);
  const b = readable(to);
  return a && b ? hhmm(Math.max(0, Math.round((b.getTime() - a.getTime()) / 60_000))) : "—";
};
/** An instant as the value of a local date-time input, and back to UTC. */
export const toLocalInput = (iso: string | null | undefined) => {
  const date = readable(iso);
  return date ? format(date, "yyyy-MM-dd'T'HH:mm") : "";
};
export const fromLocalInput = (local: string) => new Date(local).toISOString();

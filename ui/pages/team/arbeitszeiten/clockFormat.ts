// Clock entries as the working-hours tables show them: moments on the venue's clock, in the
// interface's language; hours and spans as "HH:MM".
import { instantText, type VenueClock } from "../../../core/format/venueClock";
import { hhmm, minutesOfHours } from "../durations";

export const clockTime = (iso: string | null | undefined, clock: VenueClock) => instantText(iso, clock, "time");
export const weekdayShort = (iso: string | null | undefined, clock: VenueClock) =>
  instantText(iso, clock, "weekdayDay");
export const weekdayStamp = (iso: string | null | undefined, clock: VenueClock) =>
  instantText(iso, clock, "weekdayDayTime");

export const hoursLabel = (hours: unknown) => {
  const minutes = minutesOfHours(hours);
  return minutes === undefined ? "—" : hhmm(minutes);
};

const readable = (value: string | null | undefined): number | undefined => {
  const time = value ? new Date(value).getTime() : NaN;
  return Number.isNaN(time) ? undefined : time;
};

/** The requested span of a correction, whole minutes, never negative; "—" when an end is missing. */
export const spanLabel = (from: string | null | undefined, to: string | null | undefined) => {
  const a = readable(from);
  const b = readable(to);
  return a !== undefined && b !== undefined ? hhmm(Math.max(0, Math.round((b - a) / 60_000))) : "—";
};

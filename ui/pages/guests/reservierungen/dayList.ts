// The day's reservations as the page lists them, and the small readings of the dashboard's
// figures. `starts_at` is the venue's wall clock without a zone, so it is read as text, never
// through the computer's clock.
import { weekdayShort } from "../../../core/format/dates";
import type { MessageKey } from "../../../core/i18n/keys";
import type { Reservation } from "../records";

const wallTime = /^(\d{4}-\d{2}-\d{2})T(\d{2}):(\d{2})/;

/** "HH:mm" of a start, "--:--" when it cannot be read. */
export function startTime(startsAt: string): string {
  const match = wallTime.exec(startsAt);
  return match ? `${match[2]}:${match[3]}` : "--:--";
}

/** The day "yyyy-MM-dd" of a start, or undefined when it cannot be read. */
export const startDay = (startsAt: string): string | undefined => wallTime.exec(startsAt)?.[1];

const startHour = (startsAt: string): number | undefined => {
  const match = wallTime.exec(startsAt);
  return match ? Number(match[2]) : undefined;
};

export interface ListGroup {
  /** Absent for a list short enough to need no titles. */
  title?: MessageKey;
  reservations: Reservation[];
}

/** Longer lists than this are split into the daytime, the early and the late evening. */
const groupingThreshold = 8;

/** Chronological (the fixed format sorts as text); above eight, split at 18:00 and 20:00 with empty groups left out. */
export function groupReservations(list: readonly Reservation[]): ListGroup[] {
  const sorted = [...list].sort((a, b) => (a.starts_at < b.starts_at ? -1 : a.starts_at > b.starts_at ? 1 : 0));
  if (sorted.length <= groupingThreshold) return [{ reservations: sorted }];
  // An unreadable start belongs to no group rather than to a wrong one.
  const between = (from: number, to: number) =>
    sorted.filter((r) => {
      const hour = startHour(r.starts_at);
      return hour !== undefined && hour >= from && hour < to;
    });
  return [
    { title: "reservierungenPage.daytimeLabel" as const, reservations: between(0, 18) },
    { title: "reservierungenPage.earlyEveningLabel" as const, reservations: between(18, 20) },
    { title: "reservierungenPage.lateEveningLabel" as const, reservations: between(20, 24) },
  ].filter((group) => group.reservations.length > 0);
}

/**
 * A week-strip tile's name: the weekday in the interface's language (the service names it in
 * German only); for a day it cannot read, the letters of the service's abbreviation, at most
 * three, else the day of the month.
 */
export function stripLabel(dayAbbr: string, date: string, locale: string): string {
  const name = weekdayShort(date, locale) ?? dayAbbr;
  const letters = [...name.replace(/[^\p{L}]/gu, "")].slice(0, 3).join("");
  return letters || date.slice(8, 10);
}

/** How full a day's bar is, in per cent: 80 guests fill it. */
export const guestBarPercent = (guests: number): number => Math.max(0, Math.min(100, Math.round((guests / 80) * 100)));

export type PillTone = "green" | "amber" | "red";

/** The calendar's count pill: a few, a good evening, a full house. */
export function pillTone(count: number): PillTone | undefined {
  if (count <= 0) return undefined;
  if (count <= 3) return "green";
  return count <= 8 ? "amber" : "red";
}

/** Reservations per local start day, whatever their status. */
export function countsByDay(list: readonly Reservation[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const { starts_at } of list) {
    const day = startDay(starts_at);
    if (day) counts.set(day, (counts.get(day) ?? 0) + 1);
  }
  return counts;
}

const intl = (locale: string, options: Intl.DateTimeFormatOptions) =>
  new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", ...options });

/** "Freitag, 5. Dezember" in the interface's language; the raw text when it is no day. */
export function dayHeading(day: string, locale: string): string {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(day)) return day;
  const date = new Date(`${day}T00:00:00Z`);
  if (Number.isNaN(date.getTime())) return day;
  return intl(locale, { weekday: "long", day: "numeric", month: "long" }).format(date);
}

/** "Freitag, 5. Dezember 2025 um 19:30"; the raw start when it cannot be read. */
export function arrivalText(startsAt: string, locale: string): string {
  const match = wallTime.exec(startsAt);
  if (!match) return startsAt;
  const date = new Date(`${match[1]}T${match[2]}:${match[3]}:00Z`);
  if (Number.isNaN(date.getTime())) return startsAt;
  return intl(locale, {
    weekday: "long",
    day: "numeric",
    month: "long",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  }).format(date);
}

/** The first letters of the first two words, in capitals; "?" when there are none. */
export function initialsOf(name: string): string {
  const letters = name
    .trim()
    .split(/\s+/)
    .slice(0, 2)
    .map((word) => [...word][0] ?? "")
    .join("")
    .toUpperCase();
  return letters || "?";
}

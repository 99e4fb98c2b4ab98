// Days and moments of the insight pages in the interface's language on the venue's clock.
import { weekdayShort } from "../../core/format/dates";
import { todayIn, wallTimeAt } from "../../core/format/zonedTime";

const formats = new Map<string, Intl.DateTimeFormat>();

function formatOf(locale: string, zone: string, options: Intl.DateTimeFormatOptions, id: string) {
  const key = `${locale}|${zone}|${id}`;
  let format = formats.get(key);
  if (!format) {
    format = new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: zone, ...options });
    formats.set(key, format);
  }
  return format;
}

const upperFirst = (text: string) => text.charAt(0).toLocaleUpperCase() + text.slice(1);

/** A forecast or plan day's short name in the interface's language; the service's German name when the date is unreadable. */
export const dayLabel = (day: { date: string; dow: string }, locale: string): string =>
  weekdayShort(day.date, locale) ?? day.dow;

/** "Mittwoch, 16. Dezember 2026" for the venue's today. */
export const longDate = (now: Date, zone: string, locale: string): string =>
  upperFirst(
    formatOf(locale, zone, { weekday: "long", day: "numeric", month: "long", year: "numeric" }, "long").format(now),
  );

const dayDate = (day: string) => (/^\d{4}-\d{2}-\d{2}/.test(day) ? new Date(`${day.slice(0, 10)}T12:00:00Z`) : null);

/** A calendar day short ("16. Dez."), with the year when asked; empty for a missing day. */
export function shortDay(day: string, locale: string, withYear = false): string {
  const date = dayDate(day);
  if (!date) return "";
  const options: Intl.DateTimeFormatOptions = { day: "numeric", month: "short", ...(withYear && { year: "numeric" }) };
  return formatOf(locale, "UTC", options, withYear ? "dayYear" : "day").format(date);
}

/** A service instant as date and time on the venue's clock. */
export function dateTime(iso: string, zone: string, locale: string): string {
  const date = new Date(iso);
  if (!iso || Number.isNaN(date.getTime())) return "—";
  return formatOf(locale, zone, { dateStyle: "medium", timeStyle: "short" }, "dateTime").format(date);
}

export interface VenueNow {
  today: string;
  hour: number;
}

export function venueNow(now: Date, zone: string): VenueNow {
  return { today: todayIn(zone, now), hour: Number(wallTimeAt(now, zone).time.slice(0, 2)) };
}

/** "HH:mm" of a reservation's wall-clock start, "—" when unreadable. */
export const wallClockTime = (startsAt: string): string =>
  /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/.test(startsAt) ? startsAt.slice(11, 16) : "—";

// Days in the profile, in the interface's language.
import { plusDays } from "../../../core/format/dates";

const intl = (locale: string, options: Intl.DateTimeFormatOptions) =>
  new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", ...options });
const utcDay = (day: string) => new Date(`${day}T00:00:00Z`);

/** "1. März 2026", or with the weekday "Montag, 2. März". */
export const longDay = (day: string, locale: string, weekday = false) =>
  intl(
    locale,
    weekday ? { weekday: "long", day: "numeric", month: "long" } : { day: "numeric", month: "long", year: "numeric" },
  ).format(utcDay(day));

/** "d. MMM" and "d. MMM yyyy". */
export const shortDay = (day: string, locale: string, withYear: boolean) =>
  intl(locale, { day: "numeric", month: "short", ...(withYear ? { year: "numeric" } : {}) }).format(utcDay(day));

/** "dd.MM.yyyy" in the interface's language. */
export const numericDay = (day: string, locale: string) =>
  intl(locale, { day: "2-digit", month: "2-digit", year: "numeric" }).format(utcDay(day.slice(0, 10)));

/** Monday to Sunday of the week of a day. */
export function weekOf(day: string): { from: string; to: string } {
  const back = (utcDay(day).getUTCDay() + 6) % 7;
  const from = plusDays(day, -back);
  return { from, to: plusDays(from, 6) };
}

/** The abbreviated month name ("Jan.") and with the year. */
export const monthShort = (month: string, locale: string, withYear = false) =>
  intl(locale, { month: "short", ...(withYear ? { year: "numeric" } : {}) }).format(utcDay(`${month}-01`));

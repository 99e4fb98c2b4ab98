// The days a month calendar shows, named in the interface's language.

const two = (n: number) => String(n).padStart(2, "0");
const utc = (year: number, monthIndex: number, day: number) => new Date(Date.UTC(year, monthIndex, day));
const dayOf = (date: Date) => `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())}`;
const intl = (locale: string, options: Intl.DateTimeFormatOptions) =>
  new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", ...options });

export interface MonthGrid {
  /** "März 2026". */
  title: string;
  /** Short weekday names, Monday first. */
  weekdays: string[];
  /** Whole weeks from the Monday on or before the 1st to the Sunday on or after the last day. */
  days: { day: string; label: string; name: string; inMonth: boolean }[];
}

/** The calendar of a month "yyyy-MM". */
export function monthGrid(month: string, locale: string): MonthGrid {
  const [year, monthNumber] = month.split("-").map(Number) as [number, number];
  const first = utc(year, monthNumber - 1, 1);
  const last = utc(year, monthNumber, 0);
  const start = utc(year, monthNumber - 1, 1 - ((first.getUTCDay() + 6) % 7));
  const end = utc(year, monthNumber, (7 - last.getUTCDay()) % 7);
  const fullName = intl(locale, { weekday: "long", day: "numeric", month: "long", year: "numeric" });
  const days: MonthGrid["days"] = [];
  for (let d = start; d <= end; d = utc(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate() + 1)) {
    days.push({
      day: dayOf(d),
      label: String(d.getUTCDate()),
      name: fullName.format(d),
      inMonth: d.getUTCMonth() === monthNumber - 1,
    });
  }
  const weekday = intl(locale, { weekday: "short" });
  return {
    title: intl(locale, { month: "long", year: "numeric" }).format(first),
    // 2024-01-01 was a Monday.
    weekdays: Array.from({ length: 7 }, (_, i) => weekday.format(utc(2024, 0, 1 + i))),
    days,
  };
}

/** The month `by` months after "yyyy-MM". */
export function shiftMonth(month: string, by: number): string {
  const [year, monthNumber] = month.split("-").map(Number) as [number, number];
  const date = utc(year, monthNumber - 1 + by, 1);
  return `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}`;
}

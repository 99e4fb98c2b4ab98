// How a day and a clock time are written and read in a date or time field: in the interface's
// language (German "16.03.2026" and "17:00", English "03/16/2026" and "5:00 PM"), whatever the
// computer's own locale says. Every language gets Latin digits and the Gregorian calendar, the
// ones the venue's records and the rest of the interface use.

type DayPart = "day" | "month" | "year";

const latin = (locale: string) => `${locale}-u-ca-gregory-nu-latn`;
// Direction marks that some languages put around separators; they carry no meaning in a field.
const marks = /[\u200e\u200f\u061c]/g;

const dayFormats = new Map<string, Intl.DateTimeFormat>();
function dayFormat(locale: string): Intl.DateTimeFormat {
  let format = dayFormats.get(locale);
  if (!format) {
    format = new Intl.DateTimeFormat(latin(locale), {
      timeZone: "UTC",
      day: "2-digit",
      month: "2-digit",
      year: "numeric",
    });
    dayFormats.set(locale, format);
  }
  return format;
}

/** The order in which the language writes day, month and year. */
export function dayOrder(locale: string): DayPart[] {
  return dayFormat(locale)
    .formatToParts(new Date(Date.UTC(2000, 10, 22)))
    .map((part) => part.type)
    .filter((type): type is DayPart => type === "day" || type === "month" || type === "year");
}

const utcDay = (day: string) => {
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  return new Date(Date.UTC(y, m - 1, d));
};

/** "yyyy-MM-dd" as the language writes it; "" for an empty day. */
export function formatDay(day: string, locale: string): string {
  return day ? dayFormat(locale).format(utcDay(day)).replace(marks, "") : "";
}

const two = (n: number) => String(n).padStart(2, "0");

function validDay(year: number, month: number, day: number): string | null {
  if (month < 1 || month > 12 || day < 1 || year < 1000 || year > 9999) return null;
  const date = new Date(Date.UTC(year, month - 1, day));
  if (date.getUTCMonth() !== month - 1) return null;
  return `${year}-${two(month)}-${two(day)}`;
}

/**
 * The day a typed text names, "yyyy-MM-dd", or null. Read in the language's order, with any
 * separators; "yyyy-MM-dd" itself is always understood; a missing year is `year`'s, a
 * two-digit one lies in this century.
 */
export function parseDay(text: string, locale: string, year: number = new Date().getFullYear()): string | null {
  const clean = text.replace(marks, "").trim();
  const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(clean);
  if (iso) return validDay(Number(iso[1]), Number(iso[2]), Number(iso[3]));
  const numbers = clean.split(/\D+/).filter(Boolean).map(Number);
  const order = dayOrder(locale).filter((part) => numbers.length === 3 || part !== "year");
  if (numbers.length !== order.length || numbers.length < 2) return null;
  const value = Object.fromEntries(order.map((part, i) => [part, numbers[i]!])) as Record<DayPart, number>;
  const fullYear = value.year === undefined ? year : value.year < 100 ? 2000 + value.year : value.year;
  return validDay(fullYear, value.month, value.day);
}

const timeFormats = new Map<string, Intl.DateTimeFormat>();
function timeFormat(locale: string): Intl.DateTimeFormat {
  let format = timeFormats.get(locale);
  if (!format) {
    const twelve = usesTwelveHours(locale);
    format = new Intl.DateTimeFormat(latin(locale), {
      timeZone: "UTC",
      hour: twelve ? "numeric" : "2-digit",
      minute: "2-digit",
      hourCycle: twelve ? "h12" : "h23",
    });
    timeFormats.set(locale, format);
  }
  return format;
}

/** Whether the language counts hours to twelve with a morning and an afternoon mark. */
export function usesTwelveHours(locale: string): boolean {
  const cycle = new Intl.DateTimeFormat(latin(locale), { hour: "numeric" }).resolvedOptions().hourCycle;
  return cycle === "h12" || cycle === "h11";
}

const clockDate = (hour: number, minute: number) => new Date(Date.UTC(2000, 0, 1, hour, minute));

/** "HH:MM" as the language writes it; "" for an empty time. */
export function formatTime(time: string, locale: string): string {
  const match = /^(\d{2}):(\d{2})/.exec(time);
  if (!match) return "";
  return timeFormat(locale)
    .format(clockDate(Number(match[1]), Number(match[2])))
    .replace(marks, "");
}

const squeeze = (text: string) => text.toLowerCase().replace(/[\s.]/g, "");

/** The language's morning and afternoon marks, squeezed ("am", "pm"; "ص", "م"). */
function dayPeriods(locale: string): { am: string; pm: string } {
  const period = (hour: number) =>
    squeeze(
      timeFormat(locale)
        .formatToParts(clockDate(hour, 0))
        .find((part) => part.type.toLowerCase() === "dayperiod")?.value ?? "",
    );
  return { am: period(1), pm: period(13) };
}

/**
 * The time a typed text names, "HH:MM", or null: "17:00", "17.00", "1700", "17" and, in any
 * language, "5 pm" or the language's own afternoon mark.
 */
export function parseTime(text: string, locale: string): string | null {
  const clean = text.replace(marks, "").trim().toLowerCase();
  // Three or four bare digits are hours and minutes ("930", "1700").
  const match = /^(\d{1,2})(\d{2})()$/.exec(clean) ?? /^(\d{1,2})(?:[:.h](\d{2}))?\s*(.*)$/.exec(clean);
  if (!match) return null;
  let hour = Number(match[1]);
  const minute = Number(match[2] ?? "0");
  const mark = squeeze(match[3] ?? "");
  if (mark) {
    const periods = dayPeriods(locale);
    const afternoon = mark === periods.pm || mark === "pm" || mark === "p";
    const morning = mark === periods.am || mark === "am" || mark === "a";
    if ((!afternoon && !morning) || hour < 1 || hour > 12) return null;
    hour = (hour % 12) + (afternoon ? 12 : 0);
  }
  if (hour > 23 || minute > 59) return null;
  return `${two(hour)}:${two(minute)}`;
}

import { addDays, format } from "date-fns";

/** A calendar day as the service wants it, "yyyy-MM-dd", in local time. */
export function toDay(date: Date): string {
  return format(date, "yyyy-MM-dd");
}

export function today(): string {
  return toDay(new Date());
}

export function todayPlus(days: number): string {
  return toDay(addDays(new Date(), days));
}

/** The day `days` days after "yyyy-MM-dd" (before, when negative). */
export function plusDays(day: string, days: number): string {
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  return new Date(Date.UTC(y, m - 1, d + days)).toISOString().slice(0, 10);
}

/** The short weekday of "yyyy-MM-dd" in `locale` ("Mon", "Mo."); undefined when it is no day. */
export function weekdayShort(day: string, locale: string): string | undefined {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(day)) return undefined;
  const date = new Date(`${day}T00:00:00Z`);
  if (Number.isNaN(date.getTime())) return undefined;
  return new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", weekday: "short" }).format(date);
}

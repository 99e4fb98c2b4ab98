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

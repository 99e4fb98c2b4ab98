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

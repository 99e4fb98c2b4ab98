// The payroll card's month: the one before today's by default, sent as its first and last day.
import { shiftMonth } from "../../../core/format/calendarMonth";

/** The month "yyyy-MM" before the one that holds `today` ("yyyy-MM-dd"). */
export const monthBefore = (today: string) => shiftMonth(today.slice(0, 7), -1);

/** The first and last day of a month "yyyy-MM"; February has its leap day when it has one. */
export function monthDays(month: string): { from: string; to: string } {
  const [year, number] = month.split("-").map(Number) as [number, number];
  const last = new Date(Date.UTC(year, number, 0)).getUTCDate();
  return { from: `${month}-01`, to: `${month}-${String(last).padStart(2, "0")}` };
}

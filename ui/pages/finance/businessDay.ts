// The venue's business day runs from 06:00 to 06:00: a late night belongs to the evening before.
import { plusDays } from "../../core/format/dates";
import { wallTimeAt } from "../../core/format/zonedTime";

export const businessDayStart = "06:00";

/** The business day ("yyyy-MM-dd") in the venue's zone at an instant. */
export function businessDay(zone: string, now: Date = new Date()): string {
  const wall = wallTimeAt(now, zone);
  return wall.time < businessDayStart ? plusDays(wall.day, -1) : wall.day;
}

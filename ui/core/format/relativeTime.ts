import { formatDistance } from "date-fns";
import { de } from "date-fns/locale/de";

/** "vor 5 Minuten" / "in etwa 1 Stunde" — German whatever the locale; empty for an unreadable date. */
export function relativeTimeDe(value: string | Date | null | undefined, now: Date = new Date()): string {
  if (value === null || value === undefined) return "";
  const date = value instanceof Date ? value : new Date(value);
  if (Number.isNaN(date.getTime())) return "";
  return formatDistance(date, now, { addSuffix: true, locale: de });
}

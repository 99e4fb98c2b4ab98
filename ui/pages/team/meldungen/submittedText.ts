import type { VenueClock } from "../../../core/format/venueClock";

/** A moment as "16. Dez. 2026, 21:58" on the venue's clock, in the interface's language; "" when unreadable. */
export function submittedText(iso: string, clock: VenueClock): string {
  const date = new Date(iso);
  if (!iso || Number.isNaN(date.getTime())) return "";
  return new Intl.DateTimeFormat(`${clock.locale}-u-ca-gregory-nu-latn`, {
    timeZone: clock.zone,
    day: "numeric",
    month: "short",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  }).format(date);
}

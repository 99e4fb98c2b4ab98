import type { VenueClock } from "../../../core/format/venueClock";

/** An expiry on the venue's clock with its date and time ("16.12.2026, 21:58"); "—" when unreadable. */
export function formatExpiry(iso: string | undefined, clock: VenueClock): string {
  const date = iso ? new Date(iso) : undefined;
  if (!date || Number.isNaN(date.getTime())) return "—";
  return new Intl.DateTimeFormat(`${clock.locale}-u-ca-gregory-nu-latn`, {
    timeZone: clock.zone,
    day: "2-digit",
    month: "2-digit",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  }).format(date);
}

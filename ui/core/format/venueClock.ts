// Moments and days as text for reading (tables, lists): the venue's wall clock in the
// interface's language. German reads "Mo., 16.03., 17:00"; the computer's zone plays no part.
import { usesTwelveHours } from "./fieldFormats";

export interface VenueClock {
  /** The venue's zone name. */
  zone: string;
  /** The interface's language. */
  locale: string;
}

export type InstantStyle = "time" | "weekdayDay" | "weekdayDayTime";

const formats = new Map<string, Intl.DateTimeFormat>();

function formatOf(locale: string, zone: string, style: InstantStyle | "weekdayDate"): Intl.DateTimeFormat {
  const id = `${locale}|${zone}|${style}`;
  let format = formats.get(id);
  if (!format) {
    const twelve = usesTwelveHours(locale);
    const time: Intl.DateTimeFormatOptions = {
      hour: twelve ? "numeric" : "2-digit",
      minute: "2-digit",
      hourCycle: twelve ? "h12" : "h23",
    };
    const day: Intl.DateTimeFormatOptions = { weekday: "short", day: "2-digit", month: "2-digit" };
    const options: Record<InstantStyle | "weekdayDate", Intl.DateTimeFormatOptions> = {
      time,
      weekdayDay: day,
      weekdayDayTime: { ...day, ...time },
      weekdayDate: { ...day, year: "numeric" },
    };
    format = new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: zone, ...options[style] });
    formats.set(id, format);
  }
  return format;
}

const readable = (iso: string | null | undefined): Date | undefined => {
  if (!iso) return undefined;
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? undefined : date;
};

/** An instant of the service ("…Z") on the venue's clock; "—" when missing or unreadable. */
export function instantText(iso: string | null | undefined, clock: VenueClock, style: InstantStyle): string {
  const date = readable(iso);
  return date ? formatOf(clock.locale, clock.zone, style).format(date) : "—";
}

/** A calendar day "yyyy-MM-dd" with its weekday ("Mo., 16.03.2026"); "—" when missing or unreadable. */
export function dayText(day: string | null | undefined, locale: string): string {
  const date = /^\d{4}-\d{2}-\d{2}$/.test(day ?? "") ? readable(`${day}T00:00:00Z`) : undefined;
  return date ? formatOf(locale, "UTC", "weekdayDate").format(date) : "—";
}

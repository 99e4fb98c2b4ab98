// Calendar days "yyyy-MM-dd" named in the interface's language: the drawer's heading, the
// exchange panel's requests and the creation dialog's days. A day has no zone: it is named as
// written, whatever the computer's clock says.

export type DayStyle = "long" | "short" | "chip";

const options: Record<DayStyle, Intl.DateTimeFormatOptions> = {
  long: { weekday: "long", day: "numeric", month: "long", year: "numeric" },
  short: { weekday: "short", day: "numeric", month: "short" },
  chip: { weekday: "short", day: "numeric" },
};

const formats = new Map<string, Intl.DateTimeFormat>();

function formatOf(locale: string, style: DayStyle): Intl.DateTimeFormat {
  const id = `${locale}|${style}`;
  let format = formats.get(id);
  if (!format) {
    format = new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", ...options[style] });
    formats.set(id, format);
  }
  return format;
}

/** "Montag, 21. Dezember 2026" (long), "Mo., 21. Dez." (short), "Mo., 21." (chip); "—" when unreadable. */
export function dayName(day: string | null | undefined, locale: string, style: DayStyle): string {
  if (!day || !/^\d{4}-\d{2}-\d{2}$/.test(day)) return "—";
  const date = new Date(`${day}T00:00:00Z`);
  return Number.isNaN(date.getTime()) ? "—" : formatOf(locale, style).format(date);
}

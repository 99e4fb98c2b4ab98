// A month as the payroll header shows it.
const intl = (locale: string, options: Intl.DateTimeFormatOptions) =>
  new Intl.DateTimeFormat(`${locale}-u-ca-gregory-nu-latn`, { timeZone: "UTC", ...options });

/** "Januar 2026". */
export const monthLabel = (month: string, locale: string) =>
  intl(locale, { month: "long", year: "numeric" }).format(new Date(`${month}-01T00:00:00Z`));

/** The month's first and last day, and "1.01. – 31.01.26". */
export function monthSpan(month: string): { from: string; to: string; text: string } {
  const [y, m] = month.split("-").map(Number) as [number, number];
  const last = new Date(Date.UTC(y, m, 0)).getUTCDate();
  const mm = String(m).padStart(2, "0");
  return { from: `${month}-01`, to: `${month}-${last}`, text: `1.${mm}. – ${last}.${mm}.${String(y).slice(2)}` };
}

// The insight pages show euro amounts (the service's forecast and plan are in euros) whole,
// in the interface's language: "1.234 €" in German.
const formats = new Map<string, Intl.NumberFormat>();

export function wholeEuros(value: number, locale: string): string {
  let format = formats.get(locale);
  if (!format) {
    format = new Intl.NumberFormat(`${locale}-u-nu-latn`, {
      style: "currency",
      currency: "EUR",
      maximumFractionDigits: 0,
      minimumFractionDigits: 0,
    });
    formats.set(locale, format);
  }
  return format.format(Math.round(value));
}

/** The chart's axis: thousands without decimals. */
export const thousands = (value: number): string => `${Math.round(value / 1000)}k`;

/** A value axis from 0 past `max` with ticks on whole thousands, so that no "k" label rounds. */
export function thousandAxis(max: number): { ticks: number[]; domain: [number, number] } {
  const step = Math.max(1000, Math.ceil(max / 4 / 1000) * 1000);
  const top = Math.max(step, Math.ceil(max / step) * step);
  return { ticks: Array.from({ length: top / step + 1 }, (_, index) => index * step), domain: [0, top] };
}

const DASH = "–";

function groupThousands(digits: string): string {
  return digits.replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

/** Integer cents in German notation without currency sign: 123456 → "1.234,56", -5 → "-0,05". */
export function formatCents(cents: number | null | undefined): string {
  if (typeof cents !== "number" || !Number.isFinite(cents)) return DASH;
  const rounded = Math.round(cents);
  const abs = Math.abs(rounded);
  const euros = groupThousands(String(Math.floor(abs / 100)));
  const rest = String(abs % 100).padStart(2, "0");
  return `${rounded < 0 ? "-" : ""}${euros},${rest}`;
}

/** A decimal euro amount in German notation with exactly two decimals. */
export function formatEuros(euros: number | null | undefined): string {
  if (typeof euros !== "number" || !Number.isFinite(euros)) return DASH;
  return formatCents(Math.round(euros * 100));
}

/**
 * Typed euro text to cents. Blanks are dropped and the first comma becomes the decimal point.
 * Dots as thousands separators count only in the unambiguous German form with a decimal comma
 * ("2.480,50"); "2.480" alone and more than two decimals are refused (no value), so nothing is guessed.
 */
export function parseEuroInput(text: string): number | undefined {
  const compact = text.replace(/\s+/g, "");
  const grouped = /^-?\d{1,3}(?:\.\d{3})+,\d{0,2}$/.test(compact);
  const normalised = (grouped ? compact.replace(/\./g, "") : compact).replace(",", ".");
  const match = /^(-?)(\d*)(?:\.(\d{0,2}))?$/.exec(normalised);
  if (!match || normalised === "" || normalised === "-" || normalised === ".") return undefined;
  const [, sign, whole = "", fraction = ""] = match;
  if (whole === "" && fraction === "") return undefined;
  const cents = Number(whole || "0") * 100 + Number(fraction.padEnd(2, "0"));
  return sign ? -cents : cents;
}

/** Integer cents from a service value: finite numbers rounded, anything else 0. */
export function toIntegerCents(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? Math.round(value) : 0;
}

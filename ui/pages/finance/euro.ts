import { formatCents } from "../../core/format/money";

/** Cents as the finance screens show an amount: "€ 1.234,50". */
export const euro = (cents: number) => `€ ${formatCents(cents)}`;

/** Cents as a typed euro amount that the core's euro input reads back unchanged ("1234,50"). */
export function centsAsInput(cents: number): string {
  const sign = cents < 0 ? "-" : "";
  const abs = Math.abs(Math.round(cents));
  return `${sign}${Math.floor(abs / 100)},${String(abs % 100).padStart(2, "0")}`;
}

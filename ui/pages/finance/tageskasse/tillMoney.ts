import { formatCents } from "../../../core/format/money";

/** The till's amounts: "1.234,50 €". */
export const tillMoney = (cents: number | null | undefined) =>
  typeof cents === "number" && Number.isFinite(cents) ? `${formatCents(cents)} €` : "—";

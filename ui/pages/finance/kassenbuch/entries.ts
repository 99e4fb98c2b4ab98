// Cash-book entries as the screen shows them, and the month's figures drawn from them.
import { recordsOf } from "../../../core/data/records";
import { kassenbuchTypeLabels } from "../../../core/data/normalisers";
import { toIntegerCents } from "../../../core/format/money";

type Raw = Record<string, unknown>;
const text = (value: unknown): string | undefined => (typeof value === "string" ? value : undefined);

export interface CashBookEntry {
  id: string;
  entryNumber: number | string | null;
  date: string;
  type: string;
  rawType: string;
  bookingText: string;
  incomeCents: number;
  expensesCents: number;
  balanceAfterCents: number;
  finalized: boolean;
  finalizedAt: string | null;
  finalizedBy: string | null;
  settlementIds: string[];
  kassenschnittId: string | null;
  /** The entry a void or correction reverses, by its id. */
  reversesId: string | null;
}

const incomeParts = [
  "einnahmen_bar_cents",
  "einnahmen_ec_cents",
  "einnahmen_kreditkarte_cents",
  "einnahmen_auf_rechnung_cents",
  "einnahmen_gutschein_cents",
] as const;

const numberOrText = (value: unknown) => (typeof value === "number" || typeof value === "string" ? value : null);

export function normaliseEntry(raw: Raw): CashBookEntry {
  const rawType = text(raw.entry_type) ?? "";
  const total = toIntegerCents(raw.einnahmen_gesamt_cents);
  const ids = Array.isArray(raw.settlement_ids) ? raw.settlement_ids : [];
  return {
    id: String(raw.id ?? ""),
    entryNumber: numberOrText(raw.entry_number),
    date: (text(raw.business_date) ?? "").slice(0, 10),
    type: raw.is_storno === true ? "Storno" : (kassenbuchTypeLabels[rawType] ?? (rawType || "—")),
    rawType,
    bookingText: text(raw.description) ?? "",
    incomeCents: total !== 0 ? total : incomeParts.reduce((sum, part) => sum + toIntegerCents(raw[part]), 0),
    expensesCents: toIntegerCents(raw.ausgaben_cents),
    balanceAfterCents: toIntegerCents(raw.kassenbestand_nachher_cents),
    finalized: raw.is_finalized === true,
    finalizedAt: text(raw.finalized_at) ?? null,
    finalizedBy: text(raw.finalized_by_name) ?? null,
    settlementIds: ids
      .filter((id): id is string | number => typeof id === "string" || typeof id === "number")
      .map(String),
    kassenschnittId: numberOrText(raw.kassenschnitt_id) === null ? null : String(raw.kassenschnitt_id),
    reversesId: numberOrText(raw.reverses_entry_id) === null ? null : String(raw.reverses_entry_id),
  };
}

export const entriesOf = (answer: unknown) => recordsOf(answer, ["entries", "data", "results"]).map(normaliseEntry);

/** The cash balance at the end of each day of the month, from the entries in their order. */
export function balanceSeries(entries: readonly CashBookEntry[]): { date: string; cents: number }[] {
  const byDay = new Map<string, number>();
  for (const entry of entries) if (entry.date) byDay.set(entry.date, entry.balanceAfterCents);
  return [...byDay].sort(([a], [b]) => a.localeCompare(b)).map(([date, cents]) => ({ date, cents }));
}

export interface SeriesStats {
  high: number;
  low: number;
  average: number;
}

export function seriesStats(values: readonly number[]): SeriesStats | null {
  if (values.length === 0) return null;
  return {
    high: Math.max(...values),
    low: Math.min(...values),
    average: Math.round(values.reduce((a, b) => a + b, 0) / values.length),
  };
}

/** The service's daily revenue (euros) as cents per day, in date order. */
export function revenueSeries(answer: unknown): { date: string; cents: number }[] {
  return recordsOf(answer, ["days"])
    .filter(
      (day) =>
        typeof day.date === "string" && typeof day.total_revenue === "number" && Number.isFinite(day.total_revenue),
    )
    .map((day) => ({ date: day.date as string, cents: Math.round((day.total_revenue as number) * 100) }))
    .sort((a, b) => a.date.localeCompare(b.date));
}

/** The month's revenue: the service's summary when it has days, else the entries' income. */
export function monthRevenueCents(summary: unknown, entries: readonly CashBookEntry[]): number {
  const s = summary && typeof summary === "object" ? (summary as Raw) : {};
  const days = typeof s.days_with_data === "number" ? s.days_with_data : 0;
  if (days > 0 && typeof s.total_revenue === "number" && Number.isFinite(s.total_revenue)) {
    return Math.round(s.total_revenue * 100);
  }
  return entries.reduce((sum, e) => sum + e.incomeCents, 0);
}

export type SyncState = "synced" | "unmatched" | "waiting";

/** Whether today's point-of-sale closing has arrived, from today's closing-report answer. */
export function syncState(answer: unknown): SyncState {
  if (!answer || typeof answer !== "object" || Array.isArray(answer)) return "waiting";
  const record = answer as Raw;
  return record.orderbird_synced === true || record.orderbird_amount !== undefined ? "synced" : "unmatched";
}

// The finance records, each made by one normaliser from the service's answer.
import { recordsOf } from "../../core/data/records";
import { toIntegerCents } from "../../core/format/money";

type Raw = Record<string, unknown>;

const isRecord = (value: unknown): value is Raw => typeof value === "object" && value !== null && !Array.isArray(value);
const text = (value: unknown): string | undefined => (typeof value === "string" ? value : undefined);
const id = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");
const optionalCents = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? Math.round(value) : null;

export type SettlementStatus = "draft" | "submitted" | "approved" | "rejected" | (string & {});

export interface Settlement {
  id: string;
  staff_name: string;
  status: SettlementStatus;
  submitted_at: string | null;
  cash_total_cents: number;
  ec_total_cents: number;
  trinkgeld_cents: number;
  gutscheine_cents: number;
  storno_cents: number;
  sonstiges_cents: number;
  betrag_cents: number;
  surcharge_cents: number;
  endbetrag_cents: number;
  kassendifferenz_cents: number | null;
  time_to_complete_seconds: number | null;
  notes: string;
  rejection_reason: string;
}

export function normaliseSettlement(raw: Raw): Settlement {
  return {
    id: id(raw.id),
    staff_name: text(raw.staff_name) ?? "",
    status: text(raw.status) ?? "",
    submitted_at: text(raw.submitted_at) ?? null,
    cash_total_cents: toIntegerCents(raw.cash_total_cents),
    ec_total_cents: toIntegerCents(raw.ec_total_cents),
    trinkgeld_cents: toIntegerCents(raw.trinkgeld_cents),
    gutscheine_cents: toIntegerCents(raw.gutscheine_cents),
    storno_cents: toIntegerCents(raw.storno_cents),
    sonstiges_cents: toIntegerCents(raw.sonstiges_cents),
    betrag_cents: toIntegerCents(raw.betrag_cents),
    surcharge_cents: toIntegerCents(raw.surcharge_cents),
    endbetrag_cents: toIntegerCents(raw.endbetrag_cents),
    kassendifferenz_cents: optionalCents(raw.kassendifferenz_cents),
    time_to_complete_seconds: optionalCents(raw.time_to_complete_seconds),
    notes: text(raw.notes) ?? "",
    rejection_reason: text(raw.rejection_reason) ?? "",
  };
}

export const settlementsOf = (answer: unknown) =>
  recordsOf(answer, ["settlements", "data", "results"]).map(normaliseSettlement);

export interface EcTransaction {
  id: string;
  card_last_four: string | null;
  amount_cents: number;
}

export const ecTransactionsOf = (answer: unknown): EcTransaction[] =>
  recordsOf(isRecord(answer) ? answer.ec_transactions : [], []).map((raw) => ({
    id: id(raw.id),
    card_last_four: text(raw.card_last_four) ?? null,
    amount_cents: toIntegerCents(raw.amount_cents),
  }));

export interface Kassenschnitt {
  id: string;
  register_name: string;
  total_revenue_cents: number;
  total_ec_cents: number;
  total_cash_cents: number;
  total_storno_cents: number;
  source: string;
  image_url: string | null;
}

export function normaliseKassenschnitt(raw: Raw): Kassenschnitt {
  const rawData = isRecord(raw.raw_data) ? raw.raw_data : {};
  return {
    id: id(raw.id),
    register_name: text(raw.register_name) ?? "",
    total_revenue_cents: toIntegerCents(raw.total_revenue_cents),
    total_ec_cents: toIntegerCents(raw.total_ec_cents),
    total_cash_cents: toIntegerCents(raw.total_cash_cents),
    total_storno_cents: toIntegerCents(raw.total_storno_cents),
    source: text(raw.source) ?? "",
    image_url: text(rawData.image_url) ?? null,
  };
}

/** The day's report: the main register's, else the first one, else none. */
export function dayReport(answer: unknown): Kassenschnitt | null {
  const reports = recordsOf(answer, ["kassenschnitt"]).map(normaliseKassenschnitt);
  return reports.find((r) => r.register_name === "Hauptkasse") ?? reports[0] ?? null;
}

/** Whether the day has been finalised into the cash book, as the closing-report answer says. */
export const dayFinalized = (answer: unknown): boolean => isRecord(answer) && answer.is_final === true;

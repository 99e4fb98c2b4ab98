import { unwrapList } from "../api/unwrapList";
import { toIntegerCents } from "../format/money";

export interface Purchase {
  id: string;
  date: string;
  staff_id?: string;
  staff_name?: string;
  description: string;
  betrag_cents: number;
  zahlart: string;
  beleg_url?: string;
  category?: string;
}

type Raw = Record<string, unknown>;
const text = (v: unknown): string | undefined => (typeof v === "string" ? v : undefined);

export function normalisePurchase(raw: Raw): Purchase {
  const method = text(raw.payment_method);
  return {
    id: String(raw.id ?? ""),
    date: (text(raw.created_at) ?? "").slice(0, 10),
    staff_id: text(raw.staff_id),
    staff_name: text(raw.staff_name),
    description: text(raw.description) ?? "",
    betrag_cents: toIntegerCents(raw.amount_cents),
    zahlart: method === "cash" ? "bar" : method === "card" ? "karte" : (method ?? ""),
    beleg_url: text(raw.receipt_image_url),
    category: text(raw.category),
  };
}

export const kassenbuchTypeLabels: Record<string, string> = {
  tagesabschluss: "Tagesabschluss",
  ausgabe: "Ausgabe",
  einlage: "Einlage",
  storno: "Storno",
  korrektur: "Korrektur",
};

export interface KassenbuchBalance {
  kassenbestand_cents: number;
  last_entry_number: number | string | null;
  last_entry_date: string | null;
}

export function normaliseBalance(raw: Raw): KassenbuchBalance {
  const number = raw.last_entry_number;
  return {
    kassenbestand_cents: toIntegerCents(raw.kassenbestand_cents),
    last_entry_number: typeof number === "number" || typeof number === "string" ? number : null,
    last_entry_date: text(raw.last_entry_date) ?? null,
  };
}

export function inventoryTotal(item: { bar_quantity?: number | null; storage_quantity?: number | null }): number {
  return (item.bar_quantity ?? 0) + (item.storage_quantity ?? 0);
}

export type StockStatus = "leer" | "kritisch" | "ok";

export function stockStatus(status: unknown): StockStatus {
  if (status === "out") return "leer";
  if (status === "critical" || status === "low") return "kritisch";
  return "ok";
}

export interface TrainingMatrix {
  modules: { module_id: string; title: string; module_completion_rate: number }[];
  rows: {
    staff_id: string;
    staff_name: string;
    completion_percentage: number;
    cells: { module_id: string; status: string; score: number | null }[];
  }[];
  summary: {
    overall_completion: number;
    total_modules: number;
    total_passes_this_month: number;
    staff_with_incomplete: number;
  };
}

export function normaliseTrainingMatrix(raw: Raw): TrainingMatrix {
  const staff = unwrapList<Raw>(raw.staff, []);
  const modules = unwrapList<Raw>(raw.modules, []);
  const cells = unwrapList<Raw>(raw.matrix, []);
  const percent = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : 0);
  const completion = staff.map((s) => percent(s.completion_percent));
  return {
    modules: modules.map((m) => ({
      module_id: String(m.id ?? ""),
      title: text(m.title) ?? "",
      module_completion_rate: percent(m.completion_rate),
    })),
    rows: staff.map((s) => ({
      staff_id: String(s.id ?? ""),
      staff_name: text(s.name) ?? "",
      completion_percentage: percent(s.completion_percent),
      cells: cells
        .filter((c) => c.staff_id === s.id)
        .map((c) => ({
          module_id: String(c.content_id ?? ""),
          status: text(c.status) ?? "",
          score: typeof c.score_percent === "number" ? c.score_percent : null,
        })),
    })),
    summary: {
      overall_completion: completion.length ? Math.round(completion.reduce((a, b) => a + b, 0) / completion.length) : 0,
      total_modules: modules.length,
      total_passes_this_month: cells.filter((c) => c.status === "completed").length,
      staff_with_incomplete: completion.filter((c) => c < 100).length,
    },
  };
}

/** The venue's display name: `venue_name` unless blank. */
export function venueDisplayName(venue: { venue_name?: unknown } | undefined, placeholder: string): string {
  const name = typeof venue?.venue_name === "string" ? venue.venue_name.trim() : "";
  return name || placeholder;
}

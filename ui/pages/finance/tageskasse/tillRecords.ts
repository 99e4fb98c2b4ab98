// The daily till's records; every figure is the service's.
import { recordsOf } from "../../../core/data/records";
import { toIntegerCents } from "../../../core/format/money";

type Raw = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const sub = (v: unknown): Raw => (typeof v === "object" && v !== null && !Array.isArray(v) ? (v as Raw) : {});

export interface BusinessDay {
  id: string;
  business_date: string;
  status: string;
}

export const normaliseBusinessDay = (raw: Raw): BusinessDay => ({
  id: String(raw.id ?? ""),
  business_date: text(raw.business_date),
  status: text(raw.status),
});

export interface ExtraCostLine {
  id: string;
  label: string;
  category: string;
  paid_from: string;
  amount_cents: number;
}

export interface DaySummary {
  business_date: string;
  status: string;
  kassensturz: {
    starting_float_cents: number;
    cash_sales_gross_cents: number;
    adjustments_cents: number;
    payouts_cents: number;
    expected_drawer_cents: number;
    declared_cash_cents: number;
    declared_source: string;
    declarations_cash_cents: number;
    discrepancy_cents: number;
    cash_split_source: string;
  };
  tagesgewinn: {
    tagesgewinn_cents: number | null;
    tagesgewinn_gross_cents: number;
    revenue_gross_cents: number;
    vat_total_cents: number;
    revenue_net_cents: number;
    cogs_total_cents: number;
    staff_cost_cents: number;
    extra_costs: ExtraCostLine[];
    extra_costs_total_cents: number;
    cogs_coverage_pct: number;
    items_with_cogs: number;
    items_total: number;
    items_without_cogs: string[];
    vat_status: string;
  };
}

export function normaliseSummary(raw: Raw): DaySummary {
  const k = sub(raw.kassensturz);
  const g = sub(raw.tagesgewinn);
  const c = (r: Raw, name: string) => toIntegerCents(r[name]);
  const number = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : 0);
  return {
    business_date: text(raw.business_date),
    status: text(raw.status),
    kassensturz: {
      starting_float_cents: c(k, "starting_float_cents"),
      cash_sales_gross_cents: c(k, "cash_sales_gross_cents"),
      adjustments_cents: c(k, "adjustments_cents"),
      payouts_cents: c(k, "payouts_cents"),
      expected_drawer_cents: c(k, "expected_drawer_cents"),
      declared_cash_cents: c(k, "declared_cash_cents"),
      declared_source: text(k.declared_source),
      declarations_cash_cents: c(k, "declarations_cash_cents"),
      discrepancy_cents: c(k, "discrepancy_cents"),
      cash_split_source: text(k.cash_split_source),
    },
    tagesgewinn: {
      tagesgewinn_cents: typeof g.tagesgewinn_cents === "number" ? c(g, "tagesgewinn_cents") : null,
      tagesgewinn_gross_cents: c(g, "tagesgewinn_gross_cents"),
      revenue_gross_cents: c(g, "revenue_gross_cents"),
      vat_total_cents: c(g, "vat_total_cents"),
      revenue_net_cents: c(g, "revenue_net_cents"),
      cogs_total_cents: c(g, "cogs_total_cents"),
      staff_cost_cents: c(g, "staff_cost_cents"),
      extra_costs: recordsOf(g.extra_costs, []).map((e) => ({
        id: String(e.id ?? ""),
        label: text(e.label),
        category: text(e.category),
        paid_from: text(e.paid_from),
        amount_cents: c(e, "amount_cents"),
      })),
      extra_costs_total_cents: c(g, "extra_costs_total_cents"),
      cogs_coverage_pct: number(g.cogs_coverage_pct),
      items_with_cogs: number(g.items_with_cogs),
      items_total: number(g.items_total),
      items_without_cogs: Array.isArray(g.items_without_cogs)
        ? g.items_without_cogs.filter((n): n is string => typeof n === "string")
        : [],
      vat_status: text(g.vat_status),
    },
  };
}

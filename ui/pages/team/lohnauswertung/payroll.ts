// The payroll evaluation: rows from either answer, totals, trends, the minijob flag and the CSV files.
import { unwrapList } from "../../../core/api/unwrapList";

type Raw = Record<string, unknown>;

export interface PayrollRow {
  staff_id: string;
  name: string;
  area: string;
  contract: string;
  hours: number;
  shifts: number;
  gross: number;
  hourly_rate: number;
  rate_is_default: boolean;
  minijob_warning: boolean;
}

const first = (raw: Raw, names: readonly string[]) =>
  names.map((n) => raw[n]).find((v) => v !== undefined && v !== null && v !== "");
const text = (raw: Raw, names: readonly string[], fallback: string) => {
  const value = first(raw, names);
  return typeof value === "string" || typeof value === "number" ? String(value) : fallback;
};
const num = (raw: Raw, names: readonly string[]) => {
  const value = first(raw, names);
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
};

export function normaliseRow(raw: Raw, areaFallback: string): PayrollRow {
  return {
    staff_id: text(raw, ["staff_id", "id"], ""),
    name: text(raw, ["name", "display_name"], "—"),
    area: text(raw, ["bereich", "arbeitsbereich", "role"], areaFallback),
    contract: text(raw, ["employment_type", "contract_type"], "aushilfe"),
    hours: num(raw, ["hours", "total_hours"]),
    shifts: num(raw, ["shifts", "shift_count"]),
    gross: num(raw, ["gross_pay", "total_pay", "gross"]),
    hourly_rate: num(raw, ["hourly_rate"]),
    rate_is_default: raw.rate_is_default === true,
    minijob_warning: Boolean(raw.minijob_warning),
  };
}

const isRecord = (v: unknown): v is Raw => typeof v === "object" && v !== null && !Array.isArray(v);
export const rowsOf = (answer: unknown, areaFallback: string) =>
  unwrapList<unknown>(answer, ["data", "employees", "payroll", "items", "staff"])
    .filter(isRecord)
    .map((raw) => normaliseRow(raw, areaFallback));

export interface Evaluation {
  rows: PayrollRow[];
  total_cost_eur?: number;
  total_hours?: number;
  total_staff?: number;
  avg_hourly_rate?: number;
  /** The monthly earnings limit of a minijob as the service applies it. */
  minijob_limit_eur?: number;
}

const optional = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : undefined);

export function evaluationOf(answer: unknown, areaFallback: string): Evaluation {
  const raw = isRecord(answer) ? answer : {};
  return {
    rows: Array.isArray(raw.by_staff) ? rowsOf(raw.by_staff, areaFallback) : [],
    total_cost_eur: optional(raw.total_cost_eur),
    total_hours: optional(raw.total_hours),
    total_staff: optional(raw.total_staff),
    avg_hourly_rate: optional(raw.avg_hourly_rate),
    minijob_limit_eur: optional(raw.minijob_limit_eur),
  };
}

/** A month's rows: the evaluation's when it has some, else the summary's. */
export const monthRows = (evaluation: Evaluation | undefined, summary: PayrollRow[] | undefined) =>
  evaluation && evaluation.rows.length > 0 ? evaluation.rows : summary;

/** Over the limit, not at it; the service's own warning counts whatever the limit. */
export const overMinijobLimit = (row: PayrollRow, limit: number | undefined) =>
  row.minijob_warning || (row.contract === "minijob" && limit !== undefined && row.gross > limit);

export type PayrollSortColumn = "name" | "hours" | "gross";
export interface PayrollSort {
  column: PayrollSortColumn;
  descending: boolean;
}
export const initialSort: PayrollSort = { column: "gross", descending: true };
export const nextPayrollSort = (sort: PayrollSort, column: PayrollSortColumn): PayrollSort =>
  sort.column === column ? { column, descending: !sort.descending } : { column, descending: true };

/** Sorted; equal keys keep the service's order. */
export function sortPayroll(rows: readonly PayrollRow[], sort: PayrollSort): PayrollRow[] {
  const collator = new Intl.Collator("de");
  const compare = (a: PayrollRow, b: PayrollRow) =>
    sort.column === "name" ? collator.compare(a.name, b.name) : a[sort.column] - b[sort.column];
  return [...rows].sort((a, b) => (sort.descending ? -compare(a, b) : compare(a, b)));
}

export function totalsOf(rows: readonly PayrollRow[]) {
  return rows.reduce(
    (sum, r) => ({
      gross: sum.gross + r.gross,
      hours: sum.hours + r.hours,
      shifts: sum.shifts + r.shifts,
      count: sum.count + 1,
    }),
    { gross: 0, hours: 0, shifts: 0, count: 0 },
  );
}

/** The four figures: the service's totals where it gave them, else the sums of the rows. */
export function figuresOf(evaluation: Evaluation | undefined, rows: readonly PayrollRow[]) {
  const totals = totalsOf(rows);
  return {
    pay: evaluation?.total_cost_eur ?? totals.gross,
    hours: evaluation?.total_hours ?? totals.hours,
    staff: Math.round(evaluation?.total_staff ?? totals.count),
    avgRate: evaluation?.avg_hourly_rate ?? (totals.hours > 0 ? totals.gross / totals.hours : 0),
  };
}

export type Trend = { kind: "none" } | { kind: "flat" } | { kind: "up" | "down"; percent: number };

export function trendOf(current: number, previous: number): Trend {
  if (previous === 0) return { kind: "none" };
  const change = ((current - previous) / previous) * 100;
  if (Math.abs(change) < 0.5) return { kind: "flat" };
  return { kind: change > 0 ? "up" : "down", percent: Math.abs(change) };
}

export const NET_SHARE = 0.82;
export const TAX_SHARE = 0.18;

/** Counts, hours and gross per group, largest gross first. */
export function groupRows(rows: readonly PayrollRow[], by: (row: PayrollRow) => string) {
  const groups = new Map<string, { name: string; count: number; hours: number; gross: number }>();
  for (const row of rows) {
    const name = by(row);
    const group = groups.get(name) ?? { name, count: 0, hours: 0, gross: 0 };
    group.count++;
    group.hours += row.hours;
    group.gross += row.gross;
    groups.set(name, group);
  }
  return [...groups.values()].sort((a, b) => b.gross - a.gross);
}

const german = (value: number) =>
  value.toLocaleString("de-DE", { minimumFractionDigits: 2, maximumFractionDigits: 2, useGrouping: true });

/** The semicolon file for German spreadsheets: amounts with a decimal comma. */
export function payrollCsvLines(rows: readonly PayrollRow[]): string[][] {
  return [
    [
      "Mitarbeiter",
      "Bereich",
      "Stunden",
      "Stundenlohn",
      "Schichten",
      "Bruttolohn",
      "Nettolohn (geschaetzt, 82%)",
      "Lohnsteuer (geschaetzt, 18%)",
    ],
    ...rows.map((r) => [
      r.name,
      r.area,
      r.hours.toFixed(1),
      r.hourly_rate.toFixed(2),
      String(r.shifts),
      german(r.gross),
      german(r.gross * NET_SHARE),
      german(r.gross * TAX_SHARE),
    ]),
  ];
}

/** The comma file: every number with a decimal point. */
export function plainCsvLines(rows: readonly PayrollRow[]): string[][] {
  return [
    ["Name", "Department", "Hours", "HourlyRate", "Shifts", "Gross", "Net (estimated 82%)", "Tax (estimated 18%)"],
    ...rows.map((r) => [
      r.name,
      r.area,
      r.hours.toFixed(1),
      r.hourly_rate.toFixed(2),
      String(r.shifts),
      r.gross.toFixed(2),
      (r.gross * NET_SHARE).toFixed(2),
      (r.gross * TAX_SHARE).toFixed(2),
    ]),
  ];
}

/** "Januar 2026" → "Januar_2026". */
export const fileLabel = (monthLabel: string) => monthLabel.replace(" ", "_");

// The closing report's four figures as typed, and what a photo reading fills in.
import { parseEuroInput } from "../../../core/format/money";
import type { Extraction } from "../api";
import { centsAsInput } from "../euro";

export interface ReportFields {
  revenue: string;
  ec: string;
  cash: string;
  storno: string;
}

export const emptyReportFields: ReportFields = { revenue: "", ec: "", cash: "", storno: "0" };

/** A report's cents as the fields show them when it is corrected. */
export function fieldsOfReport(report: {
  total_revenue_cents: number;
  total_ec_cents: number;
  total_cash_cents: number;
  total_storno_cents: number;
}): ReportFields {
  return {
    revenue: centsAsInput(report.total_revenue_cents),
    ec: centsAsInput(report.total_ec_cents),
    cash: centsAsInput(report.total_cash_cents),
    storno: centsAsInput(report.total_storno_cents),
  };
}

/** Each figure the photo gave replaces its field; the others stay as typed. */
export function applyExtraction(fields: ReportFields, extraction: Extraction): ReportFields {
  const written = (euros: number | undefined, current: string) =>
    euros === undefined ? current : centsAsInput(Math.round(euros * 100));
  return {
    revenue: written(extraction.total_revenue, fields.revenue),
    ec: written(extraction.total_ec, fields.ec),
    cash: written(extraction.total_cash, fields.cash),
    storno: written(extraction.total_storno, fields.storno),
  };
}

export const canSave = (fields: ReportFields) =>
  fields.revenue.trim() !== "" && fields.ec.trim() !== "" && fields.cash.trim() !== "";

export interface ReportCents {
  total_revenue_cents: number;
  total_ec_cents: number;
  total_cash_cents: number;
  total_storno_cents: number;
}

/** The four figures in cents, or null when one cannot be read or is negative; an empty storno is 0. */
export function reportCents(fields: ReportFields): ReportCents | null {
  const read = (text: string) => {
    const cents = parseEuroInput(text);
    return cents === undefined || cents < 0 ? null : cents;
  };
  const revenue = read(fields.revenue);
  const ec = read(fields.ec);
  const cash = read(fields.cash);
  const storno = fields.storno.trim() === "" ? 0 : read(fields.storno);
  if (revenue === null || ec === null || cash === null || storno === null) return null;
  return { total_revenue_cents: revenue, total_ec_cents: ec, total_cash_cents: cash, total_storno_cents: storno };
}

// The daily-till family's requests (/api/v1/tk): one typed function per endpoint.
import { ApiError } from "../../../core/api/ApiError";
import { apiJson } from "../../../core/api/client";
import { asRecord } from "../../../core/data/records";
import { normaliseBusinessDay, normaliseSummary, type BusinessDay } from "./tillRecords";

const tk = { family: "tk" } as const;
const q = encodeURIComponent;
const post = (body: unknown) => ({ ...tk, method: "POST", body: JSON.stringify(body) });

export const fetchCurrentDay = async () =>
  normaliseBusinessDay(asRecord(await apiJson<unknown>("/business-days/current", tk)));

/** The business day of a date, or null when none was opened that day. */
export async function fetchDayByDate(day: string): Promise<BusinessDay | null> {
  try {
    return normaliseBusinessDay(asRecord(await apiJson<unknown>(`/business-days?business_date=${q(day)}`, tk)));
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return null;
    throw error;
  }
}

export const fetchSummary = async (id: string) =>
  normaliseSummary(asRecord(await apiJson<unknown>(`/business-days/${q(id)}/summary`, tk)));

export const openDay = (startingFloatCents: number) =>
  apiJson<unknown>("/business-days", post({ starting_float_cents: startingFloatCents }));

export interface CashEntry {
  business_day_id: string;
  source_type: "bar_cash" | "payout";
  amount_cents: number;
  note?: string;
  counts_as_cost?: true;
  cost_category?: string;
}
export const bookCashEntry = (entry: CashEntry) => apiJson<unknown>("/cash-entries", post(entry));

export interface ExtraCost {
  business_day_id: string;
  label: string;
  amount_cents: number;
  category: string;
  paid_from: string;
  note?: string;
}
export const bookExtraCost = (cost: ExtraCost) => apiJson<unknown>("/extra-costs", post(cost));

export const closeDay = (id: string, countedCents: number | null) =>
  apiJson<unknown>(
    `/business-days/${q(id)}/close`,
    post(countedCents === null ? {} : { counted_drawer_cents: countedCents }),
  );

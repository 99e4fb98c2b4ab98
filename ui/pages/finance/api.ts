// The finance subsystem's requests of the main family: one typed function per endpoint.
import type { ApiFamily } from "../../core/api/base";
import { apiBlob, apiJson, apiText, apiUpload } from "../../core/api/client";
import { asRecord } from "../../core/data/records";
import { lastExportsOf } from "./exporte/lastExports";
import { ecTransactionsOf } from "./records";

const q = encodeURIComponent;
const post = (body?: unknown): RequestInit => ({
  method: "POST",
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
});
const finiteOrUndefined = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : undefined);

// Settlement.

export const fetchSettlementDetail = async (id: string) =>
  ecTransactionsOf(await apiJson<unknown>(`/settlements/${q(id)}`));
export const approveSettlement = (id: string) => apiJson<unknown>(`/settlements/${q(id)}/approve`, post());
export const rejectSettlement = (id: string, reason: string) =>
  apiJson<unknown>(`/settlements/${q(id)}/reject`, post({ reason }));
export const finalizeDay = (businessDate: string) =>
  apiJson<unknown>("/settlements/finalize-day", post({ business_date: businessDate }));

export interface NewKassenschnitt {
  business_date: string;
  total_revenue_cents: number;
  total_ec_cents: number;
  total_cash_cents: number;
  total_storno_cents: number;
  image_url: string | null;
}

export const recordKassenschnitt = ({ image_url, ...figures }: NewKassenschnitt) =>
  apiJson<unknown>(
    "/kassenschnitt",
    post({
      ...figures,
      register_name: "Hauptkasse",
      source: image_url ? "photo_extraction" : "manual",
      raw_data: image_url ? { image_url } : null,
    }),
  );

/** What the service read from a closing-report photo, in euros; a figure it could not read is missing. */
export interface Extraction {
  total_revenue?: number;
  total_ec?: number;
  total_cash?: number;
  total_storno?: number;
  image_url?: string;
  /** The service kept the photo but cannot read figures from it here. */
  unavailable: boolean;
}

export async function extractKassenschnitt(file: File, businessDate: string): Promise<Extraction> {
  const body = new FormData();
  body.append("file", file);
  body.append("business_date", businessDate);
  const answer = asRecord(await apiUpload<unknown>("/settlements/extract-kassenschnitt", { method: "POST", body }));
  const data = asRecord(answer.data);
  const imageUrl = answer.image_url ?? data.image_url;
  return {
    total_revenue: finiteOrUndefined(data.total_revenue),
    total_ec: finiteOrUndefined(data.total_ec),
    total_cash: finiteOrUndefined(data.total_cash),
    total_storno: finiteOrUndefined(data.total_storno),
    unavailable: answer.status === "not_available",
    ...(typeof imageUrl === "string" && imageUrl ? { image_url: imageUrl } : {}),
  };
}

// Cash book.

export async function uploadReceipt(file: File): Promise<string | undefined> {
  const body = new FormData();
  body.append("file", file);
  const answer = asRecord(await apiUpload<unknown>("/settlements/extract-receipt", { method: "POST", body }));
  return typeof answer.image_url === "string" && answer.image_url ? answer.image_url : undefined;
}

export interface NewPurchase {
  amount_cents: number;
  payment_method: "cash" | "card";
  description: string;
  category: string;
  receipt_image_url?: string;
}

export const addPurchase = (purchase: NewPurchase) => apiJson<unknown>("/purchases", post(purchase));

export const fetchDatevText = (from: string, to: string) =>
  apiText(`/kassenbuch/export/datev?from=${q(from)}&to=${q(to)}`);

// Exports.

export const fetchWorkbook = (path: string, query: string, family?: ApiFamily) =>
  apiBlob(`${path}?${query}`, family ? { family } : {});

export const fetchLastExports = () => apiJson<unknown>("/exports/last").then(lastExportsOf);

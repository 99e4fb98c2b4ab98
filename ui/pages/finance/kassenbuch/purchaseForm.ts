// A purchase paid from the till, as typed, and what is sent for it.
import { parseEuroInput } from "../../../core/format/money";
import type { NewPurchase } from "../api";

export interface PurchaseFields {
  description: string;
  amount: string;
  method: "cash" | "card";
  category: string;
}

export const emptyPurchase: PurchaseFields = { description: "", amount: "", method: "cash", category: "" };

export const canSavePurchase = (fields: PurchaseFields) =>
  fields.description.trim() !== "" && fields.amount.trim() !== "";

/** The purchase to send, or null when the amount is no positive euro amount: money leaves the till. */
export function purchaseOf(fields: PurchaseFields, receiptUrl?: string): NewPurchase | null {
  const cents = parseEuroInput(fields.amount);
  if (cents === undefined || cents <= 0) return null;
  return {
    amount_cents: cents,
    payment_method: fields.method,
    description: fields.description.trim(),
    category: fields.category.trim() || "supplies",
    ...(receiptUrl ? { receipt_image_url: receiptUrl } : {}),
  };
}

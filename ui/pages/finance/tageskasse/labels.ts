// The till's vocabularies and their catalogue keys.
import type { MessageKey } from "../../../core/i18n/keys";

const kinds: Record<string, MessageKey> = {
  bar_cash: "tageskasse.entryKindBarCash",
  payout: "tageskasse.entryKindPayout",
  extern: "tageskasse.entryKindExtern",
};
const categories: Record<string, MessageKey> = {
  wareneinkauf_extern: "tageskasse.categoryWareneinkaufExtern",
  gebuehren_abgaben: "tageskasse.categoryGebuehrenAbgaben",
  personal_extern: "tageskasse.categoryPersonalExtern",
  sonstiges: "tageskasse.categorySonstiges",
};
const paidFrom: Record<string, MessageKey> = {
  kasse: "tageskasse.paidFromKasse",
  privat: "tageskasse.paidFromPrivat",
  bank: "tageskasse.paidFromBank",
};
const statuses: Record<string, [MessageKey, string]> = {
  open: ["tageskasse.statusOpen", "bg-emerald-100 text-emerald-800"],
  needs_review: ["tageskasse.statusNeedsReview", "bg-amber-100 text-amber-800"],
  closed: ["tageskasse.statusClosed", "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]"],
};

export const kindKey = (kind: string) => kinds[kind] ?? "tageskasse.entryKindBarCash";
export const categoryKey = (category: string) => categories[category] ?? "tageskasse.categorySonstiges";
export const paidFromKey = (from: string) => paidFrom[from] ?? "tageskasse.paidFromPrivat";
export const statusLook = (status: string) => statuses[status] ?? statuses.open!;

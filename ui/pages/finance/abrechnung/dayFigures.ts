// The day's figures. Only approved settlements count: a draft is unfinished and a rejected one
// is wrong, so neither may move the day's takings or its difference to the register.
import type { Kassenschnitt, Settlement } from "../records";

/** A difference counts as within tolerance up to five euros either way. */
export const toleranceCents = 500;

export const withinTolerance = (cents: number) => Math.abs(cents) <= toleranceCents;

export interface DayFigures {
  totalCents: number;
  cashCents: number;
  ecCents: number;
  approved: number;
  /** Drafts and rejected settlements: shown, not counted. */
  notCounted: number;
  /** Submitted settlements still waiting for a decision. */
  waiting: number;
  /** Approved total minus the register's revenue; null without a closing report. */
  differenceCents: number | null;
}

export function dayFigures(settlements: readonly Settlement[], report: Kassenschnitt | null): DayFigures {
  const approved = settlements.filter((s) => s.status === "approved");
  const sum = (pick: (s: Settlement) => number) => approved.reduce((total, s) => total + pick(s), 0);
  const totalCents = sum((s) => s.endbetrag_cents);
  return {
    totalCents,
    cashCents: sum((s) => s.cash_total_cents),
    ecCents: sum((s) => s.ec_total_cents),
    approved: approved.length,
    notCounted: settlements.filter((s) => s.status === "draft" || s.status === "rejected").length,
    waiting: settlements.filter((s) => s.status === "submitted").length,
    differenceCents: report ? totalCents - report.total_revenue_cents : null,
  };
}

export type FinalizeBlock = "none" | "noSettlements" | "waiting" | "noApproved" | "noKassenschnitt" | "final";

/**
 * Why the day cannot be finalised yet, or "none". Every submitted settlement needs a decision,
 * and the register's closing report must be there to hold the takings against.
 */
export function finalizeBlock(
  figures: DayFigures,
  settlementCount: number,
  hasReport: boolean,
  final: boolean,
): FinalizeBlock {
  if (final) return "final";
  if (settlementCount === 0) return "noSettlements";
  if (figures.waiting > 0) return "waiting";
  if (figures.approved === 0) return "noApproved";
  if (!hasReport) return "noKassenschnitt";
  return "none";
}

/** "+€ 5,00", "€ -5,01": the sign and the euro sign as the register's difference is written. */
export function differenceText(cents: number, formatCents: (c: number) => string): string {
  return cents >= 0 ? `+€ ${formatCents(cents)}` : `€ ${formatCents(cents)}`;
}

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { formatCents } from "../../../core/format/money";
import { normaliseKassenschnitt, normaliseSettlement } from "../records";
import { dayFigures, differenceText, finalizeBlock, withinTolerance } from "./dayFigures";

const settlement = (status: string, endbetrag: number, cash = 0, ec = 0) =>
  normaliseSettlement({
    id: status + endbetrag,
    status,
    endbetrag_cents: endbetrag,
    cash_total_cents: cash,
    ec_total_cents: ec,
  });
const report = (revenue: number) =>
  normaliseKassenschnitt({ register_name: "Hauptkasse", total_revenue_cents: revenue });

describe("the day's figures", () => {
  it("count approved settlements only; drafts and rejected ones are shown apart", () => {
    const figures = dayFigures(
      [
        settlement("approved", 70_000, 40_000, 30_000),
        settlement("approved", 50_000, 20_000, 30_000),
        settlement("rejected", 99_999, 99_999),
        settlement("draft", 12_345),
        settlement("submitted", 8_000),
      ],
      report(119_500),
    );
    expect(figures).toEqual({
      totalCents: 120_000,
      cashCents: 60_000,
      ecCents: 60_000,
      approved: 2,
      notCounted: 2,
      waiting: 1,
      differenceCents: 500,
    });
  });

  it("has no difference without a closing report", () => {
    expect(dayFigures([settlement("approved", 100)], null).differenceCents).toBeNull();
  });

  it.each([
    [120_000, 119_500, "+€ 5,00", true],
    [120_000, 119_499, "+€ 5,01", false],
    [119_500, 120_000, "€ -5,00", true],
    [119_499, 120_000, "€ -5,01", false],
    [0, 0, "+€ 0,00", true],
  ])("settled %i against %i reads %s, within tolerance %s", (settled, revenue, text, within) => {
    const { differenceCents } = dayFigures([settlement("approved", settled)], report(revenue));
    expect(differenceText(differenceCents!, formatCents)).toBe(text);
    expect(withinTolerance(differenceCents!)).toBe(within);
  });
});

describe("finalising the day", () => {
  const block = (statuses: string[], hasReport: boolean, final = false) => {
    const list = statuses.map((s) => settlement(s, 100));
    return finalizeBlock(dayFigures(list, null), list.length, hasReport, final);
  };
  it.each([
    [["approved", "approved"], true, false, "none"],
    [["approved", "rejected", "draft"], true, false, "none"],
    [["approved", "submitted"], true, false, "waiting"],
    [["approved"], false, false, "noKassenschnitt"],
    [["rejected"], true, false, "noApproved"],
    [[], true, false, "noSettlements"],
    [["approved"], true, true, "final"],
  ])("%j with report %s, final %s: %s", (statuses, hasReport, final, expected) => {
    expect(block(statuses, hasReport, final)).toBe(expected);
  });
});

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { applyExtraction, canSave, emptyReportFields, fieldsOfReport, reportCents } from "./kassenschnittForm";

describe("the closing report's figures", () => {
  it.each([
    [{ revenue: "1195,00", ec: "700.50", cash: "494,5", storno: "" }, [119_500, 70_050, 49_450, 0]],
    [{ revenue: "12.50", ec: "0", cash: "12,50", storno: "0" }, [1_250, 0, 1_250, 0]],
    [{ revenue: "12,5x", ec: "1", cash: "1", storno: "0" }, null],
    [{ revenue: "-5", ec: "1", cash: "1", storno: "0" }, null],
    [{ revenue: "1", ec: "1", cash: "1", storno: "abc" }, null],
  ])("%j reads as %j", (fields, cents) => {
    const read = reportCents(fields);
    expect(
      read && [read.total_revenue_cents, read.total_ec_cents, read.total_cash_cents, read.total_storno_cents],
    ).toEqual(cents);
  });

  it("saves only with revenue, card and cash filled", () => {
    expect(canSave(emptyReportFields)).toBe(false);
    expect(canSave({ revenue: "1", ec: "1", cash: " ", storno: "0" })).toBe(false);
    expect(canSave({ revenue: "1", ec: "0", cash: "0", storno: "" })).toBe(true);
  });

  it("takes from a photo only the figures it gave, written so that they read back", () => {
    const typed = { revenue: "", ec: "300", cash: "", storno: "0" };
    const filled = applyExtraction(typed, { total_revenue: 1234.5, unavailable: false });
    expect(filled).toEqual({ revenue: "1234,50", ec: "300", cash: "", storno: "0" });
    expect(reportCents({ ...filled, cash: "0" })?.total_revenue_cents).toBe(123_450);
  });

  it("shows a report being corrected with its own figures", () => {
    const fields = fieldsOfReport({
      total_revenue_cents: 119_500,
      total_ec_cents: 5,
      total_cash_cents: 0,
      total_storno_cents: 1_000,
    });
    expect(fields).toEqual({ revenue: "1195,00", ec: "0,05", cash: "0,00", storno: "10,00" });
    expect(reportCents(fields)).toEqual({
      total_revenue_cents: 119_500,
      total_ec_cents: 5,
      total_cash_cents: 0,
      total_storno_cents: 1_000,
    });
  });
});

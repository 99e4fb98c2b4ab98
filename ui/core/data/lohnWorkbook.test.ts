import { describe, expect, it } from "vitest";
import { periodQuery } from "./lohnWorkbook";

describe("the workbook's period in the request", () => {
  it.each([
    [{ from: "2028-02-01", to: "2028-02-29" }, "date_from=2028-02-01&date_to=2028-02-29"],
    [{ name: "custom", from: "2026-12-01" }, "date_from=2026-12-01"],
    [{ name: "custom", to: "2026-12-31" }, "date_to=2026-12-31"],
    [{ name: "month", from: "2026-12-01", to: "2026-12-31" }, "period=month"],
  ])("%j asks for %s", (period, query) => {
    expect(periodQuery(period)).toBe(query);
  });
});

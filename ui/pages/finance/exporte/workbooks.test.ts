// @vitest-environment node
import { describe, expect, it } from "vitest";
import { periodQuery } from "../../../core/data/lohnWorkbook";
import { lastExportsOf } from "./lastExports";
import { currentMonth, fileSize, movementsFileName, workbooks } from "./workbooks";

describe("a workbook card's period query", () => {
  it.each([
    [{ name: "week", from: "2026-12-01", to: "2026-12-31" }, "period=week"],
    [{ name: "month", from: "2026-12-01", to: "2026-12-31" }, "period=month"],
    [{ name: "year", from: "", to: "" }, "period=year"],
    [{ name: "custom", from: "2026-12-01", to: "2026-12-31" }, "date_from=2026-12-01&date_to=2026-12-31"],
    [{ name: "custom", from: "2026-12-01", to: "" }, "date_from=2026-12-01"],
    [{ name: "custom", from: "", to: "2026-12-31" }, "date_to=2026-12-31"],
    [{ name: "custom", from: "", to: "" }, ""],
  ])("%j asks for %j", (period, query) => {
    expect(periodQuery(period)).toBe(query);
  });

  it.each([
    ["2028-02-10", "2028-02-01", "2028-02-29"],
    ["2027-02-28", "2027-02-01", "2027-02-28"],
    ["2026-12-31", "2026-12-01", "2026-12-31"],
  ])("a custom period on %s starts as %s to %s", (today, from, to) => {
    expect(currentMonth(today)).toEqual({ from, to });
    expect(periodQuery({ name: "custom", ...currentMonth(today) })).toBe(`date_from=${from}&date_to=${to}`);
  });
});

describe("the name a workbook is saved under when the service sends none", () => {
  it.each([
    [{ name: "custom", from: "2026-12-01", to: "2026-12-31" }, "warenbewegungen_2026-12-01_2026-12-31.xlsx"],
    [{ name: "custom", from: "2026-12-01", to: "" }, "warenbewegungen_alle.xlsx"],
    [{ name: "week", from: "2026-12-01", to: "2026-12-31" }, "warenbewegungen_week.xlsx"],
    [{}, "warenbewegungen_alle.xlsx"],
  ])("stock movements for %j: %s", (period, name) => {
    expect(movementsFileName(period)).toBe(name);
  });

  it("the others have fixed names", () => {
    const names = Object.fromEntries(workbooks.map((w) => [w.type, w.fallbackName({ name: "month" })]));
    expect(names).toEqual({
      warenbewegungen: "warenbewegungen_month.xlsx",
      bestellungen: "bestellungen_umsatz.xlsx",
      schwundbuch: "schwundbuch.xlsx",
      voller_bericht: "bericht.xlsx",
    });
    expect(workbooks.find((w) => w.type === "bestellungen")?.family).toBe("fb");
  });
});

describe("a saved file's size", () => {
  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [2048, "2.0 KB"],
    [18_944, "18.5 KB"],
    [1_048_576, "1.0 MB"],
    [3_145_728, "3.0 MB"],
  ])("%i bytes read %s", (bytes, text) => {
    expect(fileSize(bytes)).toBe(text);
  });
});

describe("the last exports", () => {
  it.each([
    [
      {
        exports: [
          { export_type: "lohn", last_exported_at: "2026-12-01T10:00:00Z", exported_by: "Katrin" },
          { export_type: "datev", last_exported_at: "2026-12-02T10:00:00Z" },
          { export_type: "voller_bericht" },
          "nonsense",
        ],
      },
      [
        ["lohn", { at: "2026-12-01T10:00:00Z", by: "Katrin" }],
        ["datev", { at: "2026-12-02T10:00:00Z", by: "" }],
      ],
    ],
    [{ exports: [] }, []],
    [{}, []],
    [null, []],
  ])("%j", (answer, entries) => {
    expect([...lastExportsOf(answer)]).toEqual(entries);
  });
});

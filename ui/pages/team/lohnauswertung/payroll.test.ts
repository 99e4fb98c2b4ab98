import { describe, expect, it } from "vitest";
import { toCsv } from "../../../core/format/csv";
import {
  evaluationOf,
  figuresOf,
  groupRows,
  monthRows,
  normaliseRow,
  overMinijobLimit,
  payrollCsvLines,
  plainCsvLines,
  rowsOf,
  sortPayroll,
  trendOf,
  type PayrollRow,
} from "./payroll";

const row = (fields: Partial<PayrollRow>): PayrollRow => ({ ...normaliseRow({}, "Sonstige"), ...fields });

describe("payroll rows", () => {
  it("takes the first present source field and falls back", () => {
    expect(
      normaliseRow(
        { id: 7, display_name: "Lena", arbeitsbereich: "Service", total_hours: 12.5, gross: 180 },
        "Sonstige",
      ),
    ).toMatchObject({
      staff_id: "7",
      name: "Lena",
      area: "Service",
      contract: "aushilfe",
      hours: 12.5,
      gross: 180,
      rate_is_default: false,
    });
    expect(normaliseRow({}, "Sonstige")).toMatchObject({ name: "—", area: "Sonstige" });
  });

  it("unwraps a summary's list from its known fields", () => {
    expect(rowsOf({ employees: [{ name: "A" }] }, "S").map((r) => r.name)).toEqual(["A"]);
    expect(rowsOf({ nothing: 1 }, "S")).toEqual([]);
  });

  it("uses the summary's rows when the evaluation has none, but keeps the evaluation's totals", () => {
    const evaluation = evaluationOf({ by_staff: [], total_cost_eur: 900 }, "S");
    const summary = [row({ gross: 300, hours: 20 }), row({ gross: 200, hours: 10 })];
    const rows = monthRows(evaluation, summary)!;
    expect(rows).toBe(summary);
    expect(figuresOf(evaluation, rows)).toEqual({ pay: 900, hours: 30, staff: 2, avgRate: 500 / 30 });
  });
});

describe("figures", () => {
  it.each([
    [100, 0, { kind: "none" }],
    [100.4, 100, { kind: "flat" }],
    [120, 100, { kind: "up", percent: 20 }],
    [90, 100, { kind: "down", percent: 10 }],
  ])("%s against %s", (current, previous, trend) => {
    expect(trendOf(current, previous)).toEqual(trend);
  });

  it.each([
    [row({ contract: "minijob", gross: 603 }), 603, false],
    [row({ contract: "minijob", gross: 603.01 }), 603, true],
    [row({ contract: "minijob", gross: 900 }), undefined, false],
    [row({ contract: "vollzeit", gross: 900, minijob_warning: true }), undefined, true],
  ])("minijob flag of %o at limit %s: %s", (r, limit, flagged) => {
    expect(overMinijobLimit(r, limit)).toBe(flagged);
  });

  it("sorts by name descending, then ascending, and keeps equal keys in order", () => {
    const rows = [row({ name: "Ärne", gross: 1 }), row({ name: "Zoe", gross: 1 }), row({ name: "Bea", gross: 2 })];
    const byName = sortPayroll(rows, { column: "name", descending: true }).map((r) => r.name);
    expect(byName).toEqual(["Zoe", "Bea", "Ärne"]);
    expect(sortPayroll(rows, { column: "name", descending: false }).map((r) => r.name)).toEqual(["Ärne", "Bea", "Zoe"]);
    expect(sortPayroll(rows, { column: "gross", descending: false }).map((r) => r.name)).toEqual([
      "Ärne",
      "Zoe",
      "Bea",
    ]);
  });

  it("groups by area, largest gross first", () => {
    const groups = groupRows(
      [
        row({ area: "Bar", gross: 10, hours: 1 }),
        row({ area: "Küche", gross: 50 }),
        row({ area: "Bar", gross: 5, hours: 2 }),
      ],
      (r) => r.area,
    );
    expect(groups).toEqual([
      { name: "Küche", count: 1, hours: 0, gross: 50 },
      { name: "Bar", count: 2, hours: 3, gross: 15 },
    ]);
  });
});

describe("exports", () => {
  const rows = [row({ name: "Weber, Tom", area: "Bar", hours: 12.25, hourly_rate: 13.5, shifts: 3, gross: 1000 })];

  it("writes German amounts in the semicolon file and plain ones in the comma file, names quoted", () => {
    expect(toCsv(payrollCsvLines(rows), { separator: ";" }).split("\n")[1]).toBe(
      '"Weber, Tom";"Bar";"12.3";"13.50";"3";"1.000,00";"820,00";"180,00"',
    );
    expect(toCsv(plainCsvLines(rows)).split("\n")[1]).toBe(
      '"Weber, Tom","Bar","12.3","13.50","3","1000.00","820.00","180.00"',
    );
  });
});

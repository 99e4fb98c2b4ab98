// @vitest-environment node
import { describe, expect, it } from "vitest";
import { monthBefore, monthDays } from "./months";

describe("the payroll card's month", () => {
  it.each([
    ["2026-12-16", "2026-11"],
    ["2027-01-01", "2026-12"],
    ["2028-03-31", "2028-02"],
  ])("on %s defaults to %s", (today, month) => {
    expect(monthBefore(today)).toBe(month);
  });

  it.each([
    ["2028-02", "2028-02-01", "2028-02-29"],
    ["2027-02", "2027-02-01", "2027-02-28"],
    ["2100-02", "2100-02-01", "2100-02-28"],
    ["2026-11", "2026-11-01", "2026-11-30"],
    ["2026-12", "2026-12-01", "2026-12-31"],
  ])("%s runs from %s to %s", (month, from, to) => {
    expect(monthDays(month)).toEqual({ from, to });
  });
});

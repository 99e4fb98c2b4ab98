// @vitest-environment node
import { describe, expect, it } from "vitest";
import { monthGrid, shiftMonth } from "./calendarMonth";

describe("a month's calendar", () => {
  it.each([
    // March 2026 begins on a Sunday and ends on a Tuesday.
    ["2026-03", "2026-02-23", "2026-04-05", 42],
    // February 2027 begins on a Monday and ends on a Sunday: exactly four weeks.
    ["2027-02", "2027-02-01", "2027-02-28", 28],
  ])("%s shows whole weeks from Monday %s to Sunday %s", (month, first, last, count) => {
    const { days } = monthGrid(month, "de");
    expect([days[0]!.day, days.at(-1)!.day, days.length]).toEqual([first, last, count]);
    expect(days.filter((d) => d.inMonth).every((d) => d.day.startsWith(month))).toBe(true);
  });

  it.each([
    ["de", "März 2026", "Mo", "Montag, 23. Februar 2026"],
    ["en", "March 2026", "Mon", "Monday, February 23, 2026"],
  ])("speaks %s", (locale, title, monday, firstName) => {
    const grid = monthGrid("2026-03", locale);
    expect([grid.title, grid.weekdays[0], grid.days[0]!.name]).toEqual([title, monday, firstName]);
  });

  it.each([
    ["2026-12", 1, "2027-01"],
    ["2026-01", -1, "2025-12"],
    ["2026-03", 0, "2026-03"],
  ])("%s moved by %i is %s", (month, by, expected) => {
    expect(shiftMonth(month, by)).toBe(expected);
  });
});

import { describe, expect, it } from "vitest";
import type { Shift } from "../../../core/data/records";
import { hoursByMonth, monthAmount, monthsRange, payRulesRequest, sixMonths } from "./payrollTab";

describe("payroll tab", () => {
  it("shows the current month and the five before it, and asks for all of their days", () => {
    const months = sixMonths("2026-02");
    expect(months).toEqual(["2025-09", "2025-10", "2025-11", "2025-12", "2026-01", "2026-02"]);
    expect(monthsRange(months)).toEqual({ from: "2025-09-01", to: "2026-02-28" });
  });

  it("sums hours per month from date-times, else times, night shifts included", () => {
    const shifts: Shift[] = [
      { id: "1", date: "2026-01-10", start: "2026-01-10T18:00:00", end: "2026-01-11T02:30:00" },
      { id: "2", date: "2026-01-12", start_time: "22:00", end_time: "06:00" },
      { id: "3", date: "2026-02-01", start_time: "10:00", end_time: "14:15" },
      { id: "4", date: "2025-01-01", start_time: "10:00", end_time: "14:00" },
      { id: "5", date: "2026-02-02" },
    ];
    expect(hoursByMonth(shifts, ["2026-01", "2026-02"])).toEqual([
      { month: "2026-01", hours: 16.5 },
      { month: "2026-02", hours: 4.3 },
    ]);
  });

  it.each([
    [{ monthly_salary: 2500, hourly_rate: 15 }, 2500],
    [{ hourly_rate: 15 }, 150],
    [{}, undefined],
  ])("a month of 10 hours with %o costs %s", (rules, amount) => {
    expect(monthAmount(10, rules)).toBe(amount);
  });

  it.each([
    [{ hourlyRate: "", payType: "", monthlySalary: "", vacationDays: "" }, { missingRate: true }],
    [{ hourlyRate: "", payType: "vollzeit", monthlySalary: "", vacationDays: "28" }, { missingRate: true }],
    [
      { hourlyRate: "13,50", payType: "minijob", monthlySalary: "", vacationDays: "12" },
      { member: { hourly_rate: 13.5, employment_type: "minijob", vacation_days: 12 } },
    ],
    [
      { hourlyRate: "", payType: "", monthlySalary: "2500", vacationDays: "" },
      { member: {}, monthly_salary: 2500 },
    ],
    [{ hourlyRate: "zwölf", payType: "", monthlySalary: "", vacationDays: "" }, { invalid: "hourlyRate" }],
    [{ hourlyRate: "12", payType: "", monthlySalary: "", vacationDays: "2.5" }, { invalid: "vacationDays" }],
  ])("saving %o sends %o", (form, expected) => {
    expect(payRulesRequest(form)).toEqual(expected);
  });
});

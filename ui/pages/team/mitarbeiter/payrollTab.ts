// The payroll tab: a member's hours over the last six months, their monthly amounts and the save of the pay rules.
import type { Shift } from "../../../core/data/records";
import { shiftMonth } from "../../../core/format/calendarMonth";

/** The six months "yyyy-MM" shown, oldest first, ending with `current`. */
export const sixMonths = (current: string) => [5, 4, 3, 2, 1, 0].map((back) => shiftMonth(current, -back));

/** The first and last day of the six months, for the request. */
export function monthsRange(months: readonly string[]): { from: string; to: string } {
  const last = months[months.length - 1]!;
  const [y, m] = last.split("-").map(Number) as [number, number];
  const lastDay = new Date(Date.UTC(y, m, 0)).getUTCDate();
  return { from: `${months[0]}-01`, to: `${last}-${String(lastDay).padStart(2, "0")}` };
}

const minutesOf = (time: string | null | undefined) => {
  const match = /^(\d{1,2}):(\d{2})/.exec(time ?? "");
  return match ? Number(match[1]) * 60 + Number(match[2]) : undefined;
};

/** A shift's hours: from its date-times, else from its times, a night shift running past midnight. */
export function shiftHours(shift: Shift): number {
  if (shift.start && shift.end) {
    const span = (Date.parse(shift.end) - Date.parse(shift.start)) / 3_600_000;
    return Number.isFinite(span) ? Math.max(0, span) : 0;
  }
  const start = minutesOf(shift.start_time);
  const end = minutesOf(shift.end_time);
  if (start === undefined || end === undefined) return 0;
  return ((end - start + 24 * 60) % (24 * 60)) / 60;
}

/** Hours per month, rounded to one decimal, in the order of `months`. */
export function hoursByMonth(shifts: readonly Shift[], months: readonly string[]): { month: string; hours: number }[] {
  const sums = new Map(months.map((m) => [m, 0]));
  for (const shift of shifts) {
    const month = (shift.date ?? shift.start ?? "").slice(0, 7);
    if (sums.has(month)) sums.set(month, sums.get(month)! + shiftHours(shift));
  }
  return months.map((month) => ({ month, hours: Math.round(sums.get(month)! * 10) / 10 }));
}

/** A month's amount in euros: the salary when there is one, else hours × rate; none without either. */
export function monthAmount(
  hours: number,
  rules: { monthly_salary?: number; hourly_rate?: number },
): number | undefined {
  if ((rules.monthly_salary ?? 0) > 0) return rules.monthly_salary;
  if ((rules.hourly_rate ?? 0) > 0) return hours * rules.hourly_rate!;
  return undefined;
}

export interface PayRulesForm {
  hourlyRate: string;
  payType: string;
  monthlySalary: string;
  vacationDays: string;
}

const decimal = (text: string) => {
  const value = Number(text.trim().replace(",", "."));
  return Number.isFinite(value) && value >= 0 ? value : undefined;
};

/**
 * The save: the filled fields as numbers. A rate is confirmed only when there is one to confirm
 * (a saved form without a rate would confirm nothing); unreadable numbers name their field.
 */
export function payRulesRequest(
  form: PayRulesForm,
):
  | { member: Record<string, string | number>; monthly_salary?: number }
  | { invalid: keyof PayRulesForm }
  | { missingRate: true } {
  const member: Record<string, string | number> = {};
  if (form.hourlyRate.trim()) {
    const rate = decimal(form.hourlyRate);
    if (rate === undefined) return { invalid: "hourlyRate" };
    member.hourly_rate = rate;
  }
  if (form.payType) member.employment_type = form.payType;
  if (form.vacationDays.trim()) {
    const days = decimal(form.vacationDays);
    if (days === undefined || !Number.isInteger(days)) return { invalid: "vacationDays" };
    member.vacation_days = days;
  }
  let monthly_salary: number | undefined;
  if (form.monthlySalary.trim()) {
    monthly_salary = decimal(form.monthlySalary);
    if (monthly_salary === undefined) return { invalid: "monthlySalary" };
  }
  if (member.hourly_rate === undefined && !(monthly_salary && monthly_salary > 0)) return { missingRate: true };
  return { member, ...(monthly_salary === undefined ? {} : { monthly_salary }) };
}

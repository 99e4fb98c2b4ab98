// The display rules of the start page and the week page, free of React so that tables of cases
// can pin them down.
import { getISOWeek } from "date-fns";
import { stockStatus } from "../../core/data/normalisers";
import type { MessageKey } from "../../core/i18n/keys";
import type { ForecastDay, PlanDay } from "./records";

/** The model's accuracy as a fraction: a value above 1 is a percentage; outside 0…1 there is none. */
export function accuracyFraction(value: number | null | undefined): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  const fraction = value > 1 ? value / 100 : value;
  return fraction >= 0 && fraction <= 1 ? fraction : null;
}

export function greetingKey(hour: number): MessageKey {
  if (hour < 12) return "dashboard.greetingMorning";
  if (hour < 17) return "dashboard.greetingDay";
  return "dashboard.greetingEvening";
}

export const firstName = (displayName: string | undefined): string => displayName?.trim().split(/\s+/)[0] ?? "";

/** Whole minutes since clock-in; a clock-in in the future counts as just now. */
export function minutesOnDuty(clockIn: string, now: Date): number {
  const since = new Date(clockIn).getTime();
  if (Number.isNaN(since)) return 0;
  return Math.max(0, Math.floor((now.getTime() - since) / 60_000));
}

export function dutyDuration(minutes: number): string {
  if (minutes < 60) return `${minutes}m`;
  return `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
}

/** What an empty on-duty list says depends on the time of day. */
export function emptyOnDutyKey(hour: number): MessageKey {
  if (hour >= 4 && hour < 6) return "dashboard.nightShiftEnded";
  if (hour < 15) return "dashboard.serviceStartsLater";
  return "dashboard.noOneClockedIn";
}

export type ShiftTone = "bar" | "service" | "door" | "dj" | "neutral";

export function shiftTone(type: string | null | undefined): ShiftTone {
  switch ((type ?? "").toLowerCase()) {
    case "bar":
      return "bar";
    case "service":
      return "service";
    case "tür":
    case "door":
      return "door";
    case "dj":
      return "dj";
    default:
      return "neutral";
  }
}

/** The team mood on a five-point scale with a decimal point; "—" while nobody has answered. */
export const moodScore = (currentScore: number): string =>
  currentScore === 0 ? "—" : `${(currentScore / 2).toFixed(1)}/5`;

export function moodTrend(scoreTrend: number): string | null {
  if (scoreTrend === 0) return null;
  return `${scoreTrend > 0 ? "+" : ""}${(scoreTrend / 10).toFixed(1)}`;
}

export interface DaySummaryCounts {
  open_shifts: number;
  pending_shifts: number;
  unread_messages: number;
}

export type AttentionItem =
  | { kind: "stock"; count: number }
  | { kind: "shifts"; count: number; open: number; pending: number }
  | { kind: "messages"; count: number };

/** Critical stock counts `low` and `critical`; an empty item (`out`) does not. */
export const criticalStockCount = (items: readonly { stock_status?: unknown }[]): number =>
  items.filter((item) => stockStatus(item.stock_status) === "kritisch").length;

export function attentionItems(summary: DaySummaryCounts, criticalStock: number): AttentionItem[] {
  const items: AttentionItem[] = [
    { kind: "stock", count: criticalStock },
    {
      kind: "shifts",
      count: summary.open_shifts + summary.pending_shifts,
      open: summary.open_shifts,
      pending: summary.pending_shifts,
    },
    { kind: "messages", count: summary.unread_messages },
  ];
  return items.filter((item) => item.count > 0);
}

export interface RevenueSummary {
  revenue_today: number | null;
  revenue_week: number | null;
  revenue_month: number | null;
}

export function revenueTodayDetail(summary: RevenueSummary): "week" | "noRevenue" | null {
  if (summary.revenue_week) return "week";
  if (!summary.revenue_today && !summary.revenue_month) return "noRevenue";
  return null;
}

export function trendArrow(pct: number | null): "up" | "down" | null {
  if (pct === null) return null;
  return pct >= 0 ? "up" : "down";
}

/** Labour cost against forecast revenue, in whole percent; none unless both are known. */
export function laborCostRatio(weeklyLaborCost: number, totalPredicted: number): number | null {
  if (!weeklyLaborCost || !totalPredicted) return null;
  return Math.round((weeklyLaborCost / totalPredicted) * 100);
}

/** Deviation from the average in percent; none without an average. */
export function deviationPct(value: number, average: number): number | null {
  return average > 0 ? ((value - average) / average) * 100 : null;
}

export const anomalies = (days: readonly ForecastDay[]): ForecastDay[] =>
  days.filter(
    (day) => day.historical_avg > 0 && Math.abs(day.predicted_revenue - day.historical_avg) / day.historical_avg >= 0.2,
  );

/** The venue's closed days where the service names them, else Sunday and Monday. */
export function isRestDay(day: Pick<ForecastDay, "date" | "is_closed">): boolean {
  if (day.is_closed !== null) return day.is_closed;
  const date = new Date(`${day.date}T00:00:00Z`);
  if (Number.isNaN(date.getTime())) return false;
  const weekday = date.getUTCDay();
  return weekday === 0 || weekday === 1;
}

/** The bar's height: nothing on a rest day, so that bars and the week's total agree. */
export const shownRevenue = (day: ForecastDay): number => (isRestDay(day) ? 0 : day.predicted_revenue);

export interface WeekForecast {
  total: number;
  average: number;
  openDays: number;
  /** The dashed line: the week's average over its open days. */
  averageLine: number | null;
}

export function weekForecast(days: readonly ForecastDay[], totalHistoricalAvg: number): WeekForecast {
  const openDays = days.filter((day) => !isRestDay(day)).length;
  return {
    total: days.reduce((sum, day) => sum + shownRevenue(day), 0),
    average: totalHistoricalAvg,
    openDays,
    averageLine: totalHistoricalAvg > 0 ? totalHistoricalAvg / Math.max(1, openDays) : null,
  };
}

/** Whether lower…upper around p is a range worth drawing. */
export function rangeUsable(p: number, lower: number | null, upper: number | null): boolean {
  if (lower === null || upper === null) return false;
  if (![p, lower, upper].every(Number.isFinite)) return false;
  if (lower < 0 || upper < lower || p < lower || p > upper) return false;
  return !(p > 0 && upper > 100 * p);
}

/** A range wider than 60 % of the prediction makes the day uncertain. */
export const wideRange = (p: number, lower: number, upper: number): boolean => upper - lower > 0.6 * p;

export const roleOrder = ["bar", "service", "door", "dj"] as const;
export type PlanRole = (typeof roleOrder)[number];

export const roleColour = (role: string): string =>
  ({ bar: "#E8736C", service: "#3b82f6", door: "#f59e0b", dj: "#a855f7" })[role] ?? "#9ca3af";

/** The day's headcount per role, summed over its entries, in the chart's order. */
export function roleSegments(day: PlanDay): Record<PlanRole, number> & { total: number } {
  const segments = { bar: 0, service: 0, door: 0, dj: 0, total: 0 };
  for (const shift of day.recommended_shifts) {
    if ((roleOrder as readonly string[]).includes(shift.role)) segments[shift.role as PlanRole] += shift.count;
  }
  segments.total = segments.bar + segments.service + segments.door + segments.dj;
  return segments;
}

export interface RoleChip {
  role: string;
  label: string;
  count: number;
}

/** One chip per role with the sum over all its entries, like the chart beside it. */
export function roleChips(day: PlanDay): RoleChip[] {
  const chips = new Map<string, RoleChip>();
  for (const shift of day.recommended_shifts) {
    const chip = chips.get(shift.role);
    if (chip) chip.count += shift.count;
    else chips.set(shift.role, { role: shift.role, label: shift.role_de || shift.role, count: shift.count });
  }
  return [...chips.values()];
}

/** From the first shift's start to the last one's end; none without shifts. */
export function shiftSpan(day: PlanDay): string | null {
  const shifts = day.recommended_shifts;
  if (shifts.length === 0) return null;
  return `${shifts[0]!.start} – ${shifts[shifts.length - 1]!.end}`;
}

export function planDayUncertain(day: PlanDay): boolean {
  if (day.predicted_revenue === null) return false;
  return wideRange(day.predicted_revenue, day.confidence_lower ?? 0, day.confidence_upper ?? 0);
}

export function planTotals(days: readonly PlanDay[]) {
  return {
    shifts: days.reduce((sum, day) => sum + day.recommended_headcount, 0),
    cost: Math.round(days.reduce((sum, day) => sum + day.estimated_daily_cost, 0)),
    activeDays: days.filter((day) => !day.is_closed).length,
  };
}

/** The ISO week of the plan's week: the one seven days after `now`. */
export function nextWeekNumber(now: Date): number {
  return getISOWeek(new Date(now.getFullYear(), now.getMonth(), now.getDate() + 7));
}

/** Percent with one decimal and a decimal point, as this page shows every percentage. */
export const percentOne = (value: number): string => value.toFixed(1);

/** A change with its sign, one decimal: "+0.0%" for no change, "-12.5%" below. */
export function signedPercent(value: number): string {
  return `${value >= 0 ? "+" : ""}${value.toFixed(1)}%`;
}

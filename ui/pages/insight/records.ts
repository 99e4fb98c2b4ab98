// The insight answers as typed records, each made by one normaliser. Amounts here are euros as
// the service sends them (forecast, plan, revenue periods), not cents.
import { asRecord, recordsOf } from "../../core/data/records";

type Raw = Record<string, unknown>;

const num = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);
const numOr = (value: unknown, fallback: number): number => num(value) ?? fallback;
const text = (value: unknown): string => (typeof value === "string" ? value : "");
const nullableText = (value: unknown): string | null => (typeof value === "string" ? value : null);
const idOf = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");

export interface ForecastDay {
  date: string;
  predicted_revenue: number;
  lower_bound: number | null;
  upper_bound: number | null;
  confidence: number | null;
  day_name: string;
  dow: string;
  dow_de: string;
  /** The weekday's past average; 0 when the service has none. */
  historical_avg: number;
  is_above_average: boolean | null;
  actual_revenue: number | null;
  /** The venue's own word on whether it opens that day; null when the service does not say. */
  is_closed: boolean | null;
}

export interface DemandForecast {
  venue_id: string;
  predictions: ForecastDay[];
  recent_actuals: { date: string; actual_revenue: number }[];
  model_accuracy: number | null;
  weather_available: boolean;
  total_predicted: number;
  total_historical_avg: number;
}

function forecastDay(raw: Raw, actuals: Map<string, number>): ForecastDay {
  const predicted = numOr(raw.predicted_revenue, 0);
  const average = Math.max(0, numOr(raw.historical_avg, 0));
  const above = typeof raw.is_above_average === "boolean" ? raw.is_above_average : null;
  const date = text(raw.date);
  const name = text(raw.day_name);
  return {
    date,
    predicted_revenue: predicted,
    lower_bound: num(raw.lower_bound),
    upper_bound: num(raw.upper_bound),
    confidence: num(raw.confidence),
    day_name: name,
    dow: name,
    dow_de: name,
    historical_avg: average,
    // Without the service's verdict the average decides, when there is one.
    is_above_average: above ?? (average > 0 ? predicted > average : null),
    actual_revenue: actuals.get(date) ?? null,
    is_closed: typeof raw.is_closed === "boolean" ? raw.is_closed : null,
  };
}

/** The averages are the service's; only a missing total is summed from the days' own averages. */
export function normaliseForecast(answer: unknown): DemandForecast {
  const raw = asRecord(answer);
  const recent_actuals = recordsOf(raw.recent_actuals).map((a) => ({
    date: text(a.date),
    actual_revenue: numOr(a.actual_revenue, 0),
  }));
  const actuals = new Map(recent_actuals.map((a) => [a.date, a.actual_revenue]));
  const predictions = recordsOf(raw.predictions).map((p) => forecastDay(p, actuals));
  const sum = (pick: (day: ForecastDay) => number) => predictions.reduce((total, day) => total + pick(day), 0);
  return {
    venue_id: idOf(raw.venue_id),
    predictions,
    recent_actuals,
    model_accuracy: num(raw.model_accuracy),
    weather_available: raw.weather_available === true,
    total_predicted: sum((day) => day.predicted_revenue),
    total_historical_avg: Math.max(0, num(raw.total_historical_avg) ?? sum((day) => day.historical_avg)),
  };
}

export interface RecommendedShift {
  role: string;
  role_de: string;
  count: number;
  start: string;
  end: string;
}

export interface PlanDay {
  date: string;
  dow: string;
  is_closed: boolean;
  recommended_headcount: number;
  predicted_revenue: number | null;
  confidence_lower: number | null;
  confidence_upper: number | null;
  recommended_shifts: RecommendedShift[];
  notes_de: string;
  estimated_daily_cost: number;
}

export type PlanStatus = "draft" | "approved" | "archived";

export interface StaffingPlan {
  id: string;
  status: PlanStatus;
  created_at: string;
  model_accuracy: number | null;
  generation_time_ms: number | null;
  estimated_weekly_labor_cost: number;
  daily_recommendations: PlanDay[];
}

const planStatus = (value: unknown): PlanStatus => (value === "approved" || value === "archived" ? value : "draft");

function planDay(raw: Raw): PlanDay {
  return {
    date: text(raw.date),
    dow: text(raw.dow),
    is_closed: raw.is_closed === true,
    recommended_headcount: numOr(raw.recommended_headcount, 0),
    predicted_revenue: num(raw.predicted_revenue),
    confidence_lower: num(raw.confidence_lower),
    confidence_upper: num(raw.confidence_upper),
    recommended_shifts: recordsOf(raw.recommended_shifts).map((s) => ({
      role: text(s.role),
      role_de: text(s.role_de),
      count: numOr(s.count, 0),
      start: text(s.start),
      end: text(s.end),
    })),
    notes_de: text(raw.notes_de),
    estimated_daily_cost: numOr(raw.estimated_daily_cost, 0),
  };
}

/** The latest plan, or null when the venue has none yet (an answer without an id). */
export function normalisePlan(answer: unknown): StaffingPlan | null {
  const raw = asRecord(answer);
  const id = idOf(raw.id);
  if (!id) return null;
  return {
    id,
    status: planStatus(raw.status),
    created_at: text(raw.created_at),
    model_accuracy: num(raw.model_accuracy),
    generation_time_ms: num(raw.generation_time_ms),
    estimated_weekly_labor_cost: numOr(raw.estimated_weekly_labor_cost, 0),
    daily_recommendations: recordsOf(raw.daily_recommendations).map(planDay),
  };
}

export interface ActiveEntry {
  id: string;
  staff_name: string;
  clock_in: string;
  is_unplanned: boolean;
  planned_shift_type: string | null;
}

export interface ActiveClock {
  active_count: number;
  entries: ActiveEntry[];
}

export function normaliseActiveClock(answer: unknown): ActiveClock {
  const raw = asRecord(answer);
  return {
    active_count: numOr(raw.active_count, 0),
    entries: recordsOf(raw.entries).map((e) => ({
      id: idOf(e.id),
      staff_name: text(e.staff_name),
      clock_in: text(e.clock_in),
      is_unplanned: e.is_unplanned === true,
      planned_shift_type: nullableText(e.planned_shift_type),
    })),
  };
}

export interface NoShow {
  staff_name: string;
  shift_type: string;
  start_time: string;
  minutes_late: number;
}

/** Anything but a list counts as nobody overdue. */
export function normaliseNoShows(answer: unknown): NoShow[] {
  if (!Array.isArray(answer)) return [];
  return recordsOf(answer).map((n) => ({
    staff_name: text(n.staff_name),
    shift_type: text(n.shift_type),
    start_time: text(n.start_time),
    minutes_late: numOr(n.minutes_late, 0),
  }));
}

export interface RevenuePeriod {
  value: number;
  delta_pct: number | null;
}

export interface RevenuePeriods {
  month: RevenuePeriod;
  six_months: RevenuePeriod;
  year: RevenuePeriod;
}

const period = (value: unknown): RevenuePeriod => {
  const raw = asRecord(value);
  return { value: numOr(raw.value, 0), delta_pct: num(raw.delta_pct) };
};

export function normaliseRevenuePeriods(answer: unknown): RevenuePeriods {
  const raw = asRecord(answer);
  return { month: period(raw.month), six_months: period(raw.six_months), year: period(raw.year) };
}

export interface PulseSummary {
  /** On a ten-point scale. */
  current_score: number;
  previous_score: number;
  score_trend: number;
  response_rate: number;
  response_rate_trend: number;
  total_responses: number;
  total_staff: number;
  smiley_distribution: unknown[];
  monthly_scores: unknown[];
  recent_responses: unknown[];
}

const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

export function normalisePulse(answer: unknown): PulseSummary {
  const raw = asRecord(answer);
  return {
    current_score: numOr(raw.current_score, 0),
    previous_score: numOr(raw.previous_score, 0),
    score_trend: numOr(raw.score_trend, 0),
    response_rate: numOr(raw.response_rate, 0),
    response_rate_trend: numOr(raw.response_rate_trend, 0),
    total_responses: numOr(raw.total_responses, 0),
    total_staff: numOr(raw.total_staff, 0),
    smiley_distribution: listOf(raw.smiley_distribution),
    monthly_scores: listOf(raw.monthly_scores),
    recent_responses: listOf(raw.recent_responses),
  };
}

export interface TodayReservation {
  id: string;
  guest_name: string;
  area_id: string;
  party_size: number;
  /** The venue's wall clock without offset, "yyyy-MM-ddTHH:mm:ss". */
  starts_at: string;
}

export interface TodayReservations {
  reservations: TodayReservation[];
  total: number;
}

export function normaliseTodayReservations(answer: unknown): TodayReservations {
  const raw = asRecord(answer);
  const reservations = recordsOf(raw.reservations).map((r) => ({
    id: idOf(r.id),
    guest_name: text(r.guest_name),
    area_id: idOf(r.area_id),
    party_size: numOr(r.party_size, 0),
    starts_at: text(r.starts_at),
  }));
  return { reservations, total: numOr(raw.total, 0) };
}

export interface AreaName {
  id: string;
  name: string;
}

export const normaliseAreaNames = (answer: unknown): AreaName[] =>
  recordsOf(answer, ["areas"]).map((a) => ({ id: idOf(a.id), name: text(a.name) }));

export interface WeeklyReport {
  id: string;
  week_number: number | null;
  date_from: string;
  date_to: string;
  summary_line: string;
  is_read: boolean;
}

export const normaliseReports = (rows: readonly unknown[]): WeeklyReport[] =>
  recordsOf([...rows]).map((r) => ({
    id: idOf(r.id),
    week_number: num(r.week_number),
    date_from: text(r.date_from),
    date_to: text(r.date_to),
    summary_line: text(r.summary_line),
    is_read: r.is_read === true,
  }));

export interface DaySummary {
  revenue_today: number | null;
  revenue_week: number | null;
  revenue_month: number | null;
  yoy_revenue_change_pct: number | null;
  staff_on_shift: number | null;
  total_staff: number | null;
  open_shifts: number;
  pending_shifts: number;
  unread_messages: number;
  absences: { staff_name: string; start_date: string; end_date: string }[];
}

/** Revenue fields stay null where the service withholds them from the caller's role. */
export function normaliseDaySummary(answer: unknown): DaySummary {
  const raw = asRecord(answer);
  return {
    revenue_today: num(raw.revenue_today),
    revenue_week: num(raw.revenue_week),
    revenue_month: num(raw.revenue_month),
    yoy_revenue_change_pct: num(raw.yoy_revenue_change_pct),
    staff_on_shift: num(raw.staff_on_shift),
    total_staff: num(raw.total_staff),
    open_shifts: numOr(raw.open_shifts, 0),
    pending_shifts: numOr(raw.pending_shifts, 0),
    unread_messages: numOr(raw.unread_messages, 0),
    absences: recordsOf(raw.absences).map((a) => ({
      staff_name: text(a.staff_name),
      start_date: text(a.start_date),
      end_date: text(a.end_date),
    })),
  };
}

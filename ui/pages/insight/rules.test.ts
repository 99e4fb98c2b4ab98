import { describe, expect, it } from "vitest";
import type { ForecastDay, PlanDay } from "./records";
import {
  accuracyFraction,
  anomalies,
  attentionItems,
  criticalStockCount,
  dutyDuration,
  emptyOnDutyKey,
  firstName,
  greetingKey,
  laborCostRatio,
  minutesOnDuty,
  moodScore,
  moodTrend,
  nextWeekNumber,
  planDayUncertain,
  rangeUsable,
  revenueTodayDetail,
  roleChips,
  roleSegments,
  shiftSpan,
  signedPercent,
  weekForecast,
} from "./rules";

const day = (date: string, predicted: number, historical = 0): ForecastDay => ({
  date,
  predicted_revenue: predicted,
  lower_bound: null,
  upper_bound: null,
  confidence: null,
  day_name: date,
  dow: date,
  dow_de: date,
  historical_avg: historical,
  is_above_average: null,
  actual_revenue: null,
  is_closed: null,
});

const planDay = (shifts: PlanDay["recommended_shifts"], extra: Partial<PlanDay> = {}): PlanDay => ({
  date: "2026-12-21",
  dow: "Mo",
  is_closed: false,
  recommended_headcount: 0,
  predicted_revenue: null,
  confidence_lower: null,
  confidence_upper: null,
  recommended_shifts: shifts,
  notes_de: "",
  estimated_daily_cost: 0,
  ...extra,
});

describe("time on duty", () => {
  const now = new Date("2026-12-16T20:00:00Z");
  it.each([
    ["2026-12-16T19:15:00Z", "45m"],
    ["2026-12-16T17:55:00Z", "2h 5m"],
    ["2026-12-16T19:00:30Z", "59m"],
    ["2026-12-16T19:00:00Z", "1h 0m"],
    ["2026-12-16T21:00:00Z", "0m"],
    ["kaputt", "0m"],
  ])("clocked in at %s reads seit %s", (clockIn, text) => {
    expect(dutyDuration(minutesOnDuty(clockIn, now))).toBe(text);
  });
});

describe("texts by the hour", () => {
  it.each([
    [3, "dashboard.serviceStartsLater", "dashboard.greetingMorning"],
    [4, "dashboard.nightShiftEnded", "dashboard.greetingMorning"],
    [5, "dashboard.nightShiftEnded", "dashboard.greetingMorning"],
    [6, "dashboard.serviceStartsLater", "dashboard.greetingMorning"],
    [12, "dashboard.serviceStartsLater", "dashboard.greetingDay"],
    [14, "dashboard.serviceStartsLater", "dashboard.greetingDay"],
    [15, "dashboard.noOneClockedIn", "dashboard.greetingDay"],
    [17, "dashboard.noOneClockedIn", "dashboard.greetingEvening"],
    [23, "dashboard.noOneClockedIn", "dashboard.greetingEvening"],
  ])("at %i h the empty on-duty list says %s and the greeting is %s", (hour, empty, greeting) => {
    expect(emptyOnDutyKey(hour)).toBe(empty);
    expect(greetingKey(hour)).toBe(greeting);
  });

  it.each([
    ["Katrin Albrecht", "Katrin"],
    ["  Jo  ", "Jo"],
    ["", ""],
    [undefined, ""],
  ])("greets %s by %s", (name, first) => expect(firstName(name)).toBe(first));
});

describe("model accuracy", () => {
  it.each([
    [87, 0.87],
    [0.87, 0.87],
    [1, 1],
    [0, 0],
    [100, 1],
    [150, null],
    [-0.1, null],
    [null, null],
  ])("%s is shown as %s", (value, fraction) => {
    const result = accuracyFraction(value);
    if (fraction === null) expect(result).toBeNull();
    else expect(result).toBeCloseTo(fraction);
  });
});

describe("team mood", () => {
  it.each([
    [0, "—"],
    [8.6, "4.3/5"],
    [10, "5.0/5"],
  ])("score %s reads %s", (score, text) => expect(moodScore(score)).toBe(text));
  it.each([
    [0, null],
    [4, "+0.4"],
    [-12, "-1.2"],
  ])("trend %s reads %s", (trend, text) => expect(moodTrend(trend)).toBe(text));
});

describe("needs attention", () => {
  it("counts low and critical stock, but not empty stock", () => {
    const items = [
      { stock_status: "out" },
      { stock_status: "low" },
      { stock_status: "critical" },
      { stock_status: "ok" },
    ];
    expect(criticalStockCount(items)).toBe(2);
  });

  it("drops items with nothing to do and keeps stock, shifts, messages in order", () => {
    expect(attentionItems({ open_shifts: 0, pending_shifts: 0, unread_messages: 0 }, 0)).toEqual([]);
    expect(
      attentionItems({ open_shifts: 2, pending_shifts: 1, unread_messages: 4 }, 3).map((i) => [i.kind, i.count]),
    ).toEqual([
      ["stock", 3],
      ["shifts", 3],
      ["messages", 4],
    ]);
  });
});

describe("key figures", () => {
  it.each([
    [{ revenue_today: 0, revenue_week: null, revenue_month: null }, "noRevenue"],
    [{ revenue_today: 0, revenue_week: 1200, revenue_month: 0 }, "week"],
    [{ revenue_today: 300, revenue_week: 0, revenue_month: 900 }, null],
    [{ revenue_today: null, revenue_week: null, revenue_month: 900 }, null],
  ] as const)("revenue today %o has detail %s", (summary, detail) => {
    expect(revenueTodayDetail(summary)).toBe(detail);
  });

  it.each([
    [2500, 10000, 25],
    [0, 10000, null],
    [2500, 0, null],
  ])("labour cost %s of %s is %s %", (cost, revenue, ratio) => expect(laborCostRatio(cost, revenue)).toBe(ratio));
});

describe("forecast", () => {
  it.each([
    [90, 100, 200, false],
    [50, 0, 6000, false],
    [1000, 600, 1300, true],
    [0, 0, 0, true],
    [100, null, 200, false],
    [100, -1, 200, false],
  ])("p %s with range %s – %s is usable: %s", (p, lower, upper, usable) => {
    expect(rangeUsable(p, lower, upper)).toBe(usable);
  });

  it("finds days at least 20 % off their average, and none without an average", () => {
    const days = [
      day("2026-12-17", 1200, 1000),
      day("2026-12-18", 790, 1000),
      day("2026-12-19", 1100, 1000),
      day("2026-12-20", 5000),
    ];
    expect(anomalies(days).map((d) => d.date)).toEqual(["2026-12-17", "2026-12-18"]);
  });

  it("leaves rest days out of the week's total, like the bars: Sunday and Monday unless the venue says", () => {
    // 2026-12-20 is a Sunday, 2026-12-21 a Monday.
    const days = [day("2026-12-19", 1000), day("2026-12-20", 800), day("2026-12-21", 700), day("2026-12-22", 500)];
    expect(weekForecast(days, 3000)).toEqual({ total: 1500, average: 3000, openDays: 2, averageLine: 1500 });
    expect(weekForecast(days, 0).averageLine).toBeNull();
    const venueSays = [
      { ...day("2026-12-20", 800), is_closed: false },
      { ...day("2026-12-22", 500), is_closed: true },
    ];
    expect(weekForecast(venueSays, 0)).toMatchObject({ total: 800, openDays: 1 });
  });

  it.each([
    [0, "+0.0%"],
    [12.345, "+12.3%"],
    [-4.25, "-4.3%"],
  ])("a change of %s reads %s", (value, text) => expect(signedPercent(value)).toBe(text));
});

describe("staffing plan", () => {
  const shifts = [
    { role: "bar", role_de: "Bar", count: 2, start: "17:00", end: "23:00" },
    { role: "service", role_de: "Service", count: 1, start: "18:00", end: "01:00" },
    { role: "bar", role_de: "Bar", count: 1, start: "20:00", end: "03:00" },
  ];

  it("sums a role over all its entries in both the chart and the chips", () => {
    const segments = roleSegments(planDay(shifts));
    expect(segments).toEqual({ bar: 3, service: 1, door: 0, dj: 0, total: 4 });
    expect(roleChips(planDay(shifts))).toEqual([
      { role: "bar", label: "Bar", count: 3 },
      { role: "service", label: "Service", count: 1 },
    ]);
  });

  it("spans from the first start to the last end", () => {
    expect(shiftSpan(planDay(shifts))).toBe("17:00 – 03:00");
    expect(shiftSpan(planDay([]))).toBeNull();
  });

  it.each([
    [{ predicted_revenue: 1000, confidence_lower: 600, confidence_upper: 1300 }, true],
    [{ predicted_revenue: 1000, confidence_lower: 800, confidence_upper: 1300 }, false],
    [{ predicted_revenue: 1000, confidence_lower: null, confidence_upper: 700 }, true],
    [{ predicted_revenue: null, confidence_lower: 0, confidence_upper: 5000 }, false],
  ])("%o is uncertain: %s", (values, uncertain) => expect(planDayUncertain(planDay([], values))).toBe(uncertain));

  it.each([
    [new Date(2026, 11, 16), 52],
    [new Date(2026, 11, 24), 53],
    [new Date(2026, 11, 28), 1],
  ])("the plan for the week after %s is KW %i", (now, week) => expect(nextWeekNumber(now)).toBe(week));
});

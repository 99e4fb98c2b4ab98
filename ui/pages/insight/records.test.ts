import { describe, expect, it } from "vitest";
import { normaliseForecast, normaliseNoShows, normalisePlan, normalisePulse } from "./records";

describe("demand forecast", () => {
  const prediction = (date: string, predicted: number, extra: Record<string, unknown> = {}) => ({
    date,
    predicted_revenue: predicted,
    lower_bound: predicted * 0.8,
    upper_bound: predicted * 1.2,
    confidence: 0.8,
    day_name: "Do",
    ...extra,
  });

  it("takes the averages from the service, so anomalies and arrows can compare", () => {
    const forecast = normaliseForecast({
      venue_id: "v1",
      predictions: [
        prediction("2026-12-17", 1200, { historical_avg: 1000 }),
        prediction("2026-12-18", 800, { historical_avg: 1000, is_above_average: true }),
      ],
      recent_actuals: [{ date: "2026-12-17", actual_revenue: 950 }],
      model_accuracy: 82,
      total_historical_avg: 2100,
    });
    expect(forecast.predictions.map((d) => [d.historical_avg, d.is_above_average, d.actual_revenue])).toEqual([
      [1000, true, 950],
      [1000, true, null],
    ]);
    expect(forecast.total_predicted).toBe(2000);
    expect(forecast.total_historical_avg).toBe(2100);
  });

  it("fills 0 and no verdict only where the service sends no average", () => {
    const forecast = normaliseForecast({
      predictions: [prediction("2026-12-17", 500), prediction("2026-12-18", 700, { historical_avg: 600 })],
    });
    expect(forecast.predictions.map((d) => [d.historical_avg, d.is_above_average])).toEqual([
      [0, null],
      [600, true],
    ]);
    expect(forecast.total_historical_avg).toBe(600);
    expect(normaliseForecast(null)).toMatchObject({ predictions: [], total_predicted: 0, total_historical_avg: 0 });
  });
});

describe("latest plan", () => {
  it("is no plan without an id", () => {
    expect(normalisePlan({})).toBeNull();
    expect(normalisePlan(null)).toBeNull();
  });

  it("keeps the day's shifts in order and reads unknown statuses as draft", () => {
    const plan = normalisePlan({
      id: "p1",
      status: "weird",
      generation_time_ms: 0,
      daily_recommendations: [
        {
          date: "2026-12-22",
          dow: "Di",
          recommended_shifts: [{ role: "bar", role_de: "Bar", count: 2, start: "17:00", end: "23:00" }],
        },
      ],
    });
    expect(plan?.status).toBe("draft");
    expect(plan?.generation_time_ms).toBe(0);
    expect(plan?.daily_recommendations[0]?.recommended_shifts[0]?.count).toBe(2);
    expect(plan?.daily_recommendations[0]?.predicted_revenue).toBeNull();
  });
});

describe("small answers", () => {
  it("counts anything but a list as nobody overdue", () => {
    expect(normaliseNoShows({ items: [{ staff_name: "A" }] })).toEqual([]);
    expect(normaliseNoShows([{ staff_name: "A", minutes_late: 12 }])).toEqual([
      { staff_name: "A", shift_type: "", start_time: "", minutes_late: 12 },
    ]);
  });

  it("defaults every pulse field", () => {
    expect(normalisePulse({ current_score: 7 })).toMatchObject({
      current_score: 7,
      score_trend: 0,
      monthly_scores: [],
    });
  });
});

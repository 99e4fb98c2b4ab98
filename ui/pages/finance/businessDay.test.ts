// @vitest-environment node
import { describe, expect, it } from "vitest";
import { businessDay } from "./businessDay";

describe("the business day in Berlin", () => {
  it.each([
    ["2026-12-16T04:59:00Z", "2026-12-15"], // 05:59: still last night
    ["2026-12-16T05:00:00Z", "2026-12-16"], // 06:00
    ["2026-12-16T22:30:00Z", "2026-12-16"], // 23:30
    ["2027-01-01T03:00:00Z", "2026-12-31"], // New Year's night belongs to the old year
    ["2026-03-29T03:30:00Z", "2026-03-28"], // 05:30 summer time, on the night the clocks change
    ["2026-03-29T04:30:00Z", "2026-03-29"], // 06:30 summer time
  ])("at %s is %s", (instant, day) => {
    expect(businessDay("Europe/Berlin", new Date(instant))).toBe(day);
  });
});

import { describe, expect, it } from "vitest";
import {
  durationMinutes,
  hhmm,
  hoursAndClockMinutes,
  hoursAndMinutes,
  minutesOfHours,
  netMinutes,
  shiftMinutes,
} from "./durations";

describe("the one duration rule", () => {
  it.each([
    ["17:00", "22:00", 300],
    ["22:00", "02:00", 240], // night work ends on the next day
    ["22:00", "06:00", 480],
    ["18:00", "18:00", 1440], // equal times: a full day
    ["00:00", "23:59", 1439],
    ["17:00:00", "23:30:00", 390], // seconds are ignored
    ["?", "22:00", 0],
    [undefined, "22:00", 0],
    ["25:00", "02:00", 0],
  ])("%s–%s lasts %i minutes", (start, end, minutes) => {
    expect(shiftMinutes(start, end)).toBe(minutes);
  });

  it("prefers the times, falls back to the date-times, else 0", () => {
    expect(durationMinutes({ start_time: "22:00", end_time: "02:00" })).toBe(240);
    expect(durationMinutes({ start: "2026-12-18T22:00:00", end: "2026-12-19T02:00:00" })).toBe(240);
    expect(
      durationMinutes({
        start_time: "22:00",
        end_time: null,
        start: "2026-12-18T22:00:00Z",
        end: "2026-12-19T01:30:20Z",
      }),
    ).toBe(210);
    expect(durationMinutes({ start: "2026-12-19T02:00:00Z", end: "2026-12-18T22:00:00Z" })).toBe(0);
    expect(durationMinutes({})).toBe(0);
  });

  it("deducts the shift's own break, never below zero", () => {
    expect(netMinutes(31, 30)).toBe(1);
    expect(netMinutes(240, 45)).toBe(195);
    expect(netMinutes(25, 30)).toBe(0);
    expect(netMinutes(300, undefined)).toBe(300);
  });

  it("prints hours and minutes, past 99 hours too", () => {
    expect(hhmm(0)).toBe("00:00");
    expect(hhmm(30)).toBe("00:30");
    expect(hhmm(6000)).toBe("100:00");
    expect(minutesOfHours(7.5)).toBe(450);
    expect(minutesOfHours(null)).toBeUndefined();
  });

  it.each([
    [300, { hours: 5, mins: 0 }, { hours: 5, mins: "00" }],
    [305, { hours: 5, mins: 5 }, { hours: 5, mins: "05" }],
    [59, { hours: 0, mins: 59 }, { hours: 0, mins: "59" }],
    [-10, { hours: 0, mins: 0 }, { hours: 0, mins: "00" }],
  ])("%i minutes read as a duration and as a clock figure", (minutes, duration, clock) => {
    expect(hoursAndMinutes(minutes)).toEqual(duration);
    expect(hoursAndClockMinutes(minutes)).toEqual(clock);
  });
});

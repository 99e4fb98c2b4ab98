// @vitest-environment node
import { describe, expect, it } from "vitest";
import { formatDay, formatTime, parseDay, parseTime, usesTwelveHours } from "./fieldFormats";

describe("days in the interface's language", () => {
  it.each([
    ["de", "16.03.2026"],
    ["en", "03/16/2026"],
    ["fr", "16/03/2026"],
    ["tr", "16.03.2026"],
    ["ar", "16/03/2026"],
    // Gregorian and Latin digits also where the language would use its own calendar or digits.
    ["fa", "2026/03/16"],
  ])("%s writes 2026-03-16 as %s and reads it back", (locale, shown) => {
    expect(formatDay("2026-03-16", locale)).toBe(shown);
    expect(parseDay(shown, locale)).toBe("2026-03-16");
  });

  it.each([
    ["de", "1.2.2026", "2026-02-01"],
    ["en", "2/1/2026", "2026-02-01"],
    ["de", "01.02.26", "2026-02-01"],
    ["de", "1.2.", "2025-02-01"],
    ["de", " 1 2 2026 ", "2026-02-01"],
    ["en", "2026-02-01", "2026-02-01"],
    ["de", "2026-2-1", "2026-02-01"],
    ["de", "29.02.2028", "2028-02-29"],
  ])("%s reads %j as %s", (locale, text, day) => {
    expect(parseDay(text, locale, 2025)).toBe(day);
  });

  it.each([
    ["de", "31.02.2026"],
    ["de", "29.02.2026"],
    ["de", "13.13.2026"],
    ["en", "16/03/2026"],
    ["de", "16"],
    ["de", "morgen"],
    ["de", ""],
    ["de", "1.2.3.4"],
  ])("%s refuses %j", (locale, text) => {
    expect(parseDay(text, locale)).toBeNull();
  });

  it("shows nothing for an empty day", () => {
    expect(formatDay("", "de")).toBe("");
  });
});

describe("clock times in the interface's language", () => {
  it.each([
    ["de", false, "17:05", "00:30"],
    ["en", true, "5:05 PM", "12:30 AM"],
    ["ar", true, "5:05 م", "12:30 ص"],
    ["ru", false, "17:05", "00:30"],
  ])(
    "%s (twelve hours: %s) writes 17:05 and 00:30 as %j and %j and reads them back",
    (locale, twelve, evening, night) => {
      expect(usesTwelveHours(locale)).toBe(twelve);
      expect(formatTime("17:05", locale)).toBe(evening);
      expect(formatTime("00:30", locale)).toBe(night);
      expect(parseTime(evening, locale)).toBe("17:05");
      expect(parseTime(night, locale)).toBe("00:30");
    },
  );

  it.each([
    ["17:00", "17:00"],
    ["17.00", "17:00"],
    ["1700", "17:00"],
    ["930", "09:30"],
    ["9", "09:00"],
    ["5 pm", "17:00"],
    ["5:30PM", "17:30"],
    ["12 am", "00:00"],
    ["12 p.m.", "12:00"],
    ["23:59", "23:59"],
  ])("reads %j as %s in any language", (text, time) => {
    expect(parseTime(text, "de")).toBe(time);
    expect(parseTime(text, "en")).toBe(time);
  });

  it.each(["24:00", "17:60", "13 pm", "0 am", "17 Uhr abends", "abc", "", "1:2"])("refuses %j", (text) => {
    expect(parseTime(text, "de")).toBeNull();
  });

  it("shows nothing for an empty or unreadable time", () => {
    expect(formatTime("", "de")).toBe("");
    expect(formatTime("später", "de")).toBe("");
  });
});

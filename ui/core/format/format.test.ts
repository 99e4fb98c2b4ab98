// @vitest-environment node
import { describe, expect, it } from "vitest";
import { avatarColour, initialsOf } from "./avatar";
import { plusDays } from "./dates";
import { formatCents, formatEuros, parseEuroInput } from "./money";
import { relativeTimeDe } from "./relativeTime";
import { offsetOf, weekAt } from "./week";

describe("money from cents", () => {
  it.each([
    [0, "0,00"],
    [-100, "-1,00"],
    [99.6, "1,00"],
    [123456, "1.234,56"],
    [-5, "-0,05"],
    [100000000, "1.000.000,00"],
    [NaN, "–"],
    [Infinity, "–"],
    [undefined, "–"],
    [null, "–"],
  ])("%s → %s", (cents, text) => {
    expect(formatCents(cents)).toBe(text);
  });

  it("decimal euros", () => {
    expect([12.5, -0.05, 1234.567, undefined].map(formatEuros)).toEqual(["12,50", "-0,05", "1.234,57", "–"]);
  });
});

describe("euro input", () => {
  it.each([
    ["12,5", 1250],
    ["-0,05", -5],
    ["12", 1200],
    [" 1 234 ", 123400],
    ["0.99", 99],
    [",5", 50],
    ["7.", 700],
    ["1.234,56", 123456],
    ["-12.480,5", -1248050],
    ["1.234", undefined],
    ["12.34,56", undefined],
    ["1.2345,00", undefined],
    ["12,345", undefined],
    ["", undefined],
    ["-", undefined],
    [".", undefined],
    ["abc", undefined],
    ["1e3", undefined],
    ["--1", undefined],
  ])("%j → %s", (text, cents) => {
    expect(parseEuroInput(text)).toBe(cents);
  });
});

describe("week navigation", () => {
  it("the week across the year boundary has ISO number 1", () => {
    const week = weekAt(0, new Date(2026, 0, 1));
    expect(week.weekStart).toEqual(new Date(2025, 11, 29));
    expect(week.weekEnd).toEqual(new Date(2026, 0, 4));
    expect(week.weekNumber).toBe(1);
    expect(week.weekLabel).toBe("29.12 – 4.01.26");
  });

  it.each([
    ["Sunday belongs to the week before", new Date(2026, 2, 15), 0, "9.03 – 15.03.26", 11],
    ["next week", new Date(2026, 2, 11), 1, "16.03 – 22.03.26", 12],
    ["previous year end, week 53", new Date(2021, 0, 6), -1, "28.12 – 3.01.21", 53],
  ])("%s", (_case, today, offset, label, number) => {
    const week = weekAt(offset, today);
    expect(week.weekLabel).toBe(label);
    expect(week.weekNumber).toBe(number);
  });

  it("going to a date counts whole calendar weeks between Mondays", () => {
    const today = new Date(2026, 2, 11);
    expect(offsetOf(new Date(2026, 2, 15), today)).toBe(0);
    expect(offsetOf(new Date(2026, 2, 16), today)).toBe(1);
    expect(offsetOf(new Date(2026, 1, 28), today)).toBe(-2);
  });
});

describe("avatar", () => {
  it.each([
    ["A", "blue"], // 65 % 8 = 1
    ["", "red"],
    ["Anna", "pink"], // 382 % 8 = 6
    ["Bo", "blue"], // 177 % 8 = 1
    ["Lea", "emerald"], // 76 + 101 + 97 = 274 % 8 = 2
  ])("colour of %j is %s", (name, colour) => {
    expect(avatarColour(name)).toBe(colour);
  });

  it("sums UTF-16 code units, not code points", () => {
    // "😀" is two code units, 0xD83D + 0xDE00 = 110141, 110141 % 8 = 5 → teal
    expect(avatarColour("😀")).toBe("teal");
  });

  it.each([
    ["Lena Maria Koch", "LM"],
    ["eva", "E"],
    ["Anna  Berg", "A"],
  ])("initials of %j", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

describe("relative time in German", () => {
  const now = new Date("2026-01-15T12:00:00Z");
  it.each([
    ["2026-01-15T11:59:40Z", "vor weniger als 1 Minute"],
    ["2026-01-15T11:55:00Z", "vor 5 Minuten"],
    ["2026-01-15T11:00:00Z", "vor etwa 1 Stunde"],
    ["2026-01-12T12:00:00Z", "vor 3 Tagen"],
    ["2026-01-16T12:00:00Z", "in 1 Tag"],
    ["kein Datum", ""],
    [undefined, ""],
  ])("%s → %j", (value, text) => {
    expect(relativeTimeDe(value, now)).toBe(text);
  });
});

describe("day arithmetic", () => {
  it.each([
    ["2026-03-16", -30, "2026-02-14"],
    ["2026-03-28", 1, "2026-03-29"],
    ["2026-03-29", 1, "2026-03-30"],
    ["2026-12-31", 1, "2027-01-01"],
    ["2028-03-01", -1, "2028-02-29"],
  ])("%s plus %i days is %s, summer time or not", (day, days, expected) => {
    expect(plusDays(day, days)).toBe(expected);
  });
});

import { describe, expect, it } from "vitest";
import { formDays, formForOpening, initialForm, toggleDay, withFirstDay, withLastDay } from "./createForm";

const today = "2026-12-16";
const used = {
  ...initialForm(today),
  area: "Theke",
  start: "08:00",
  end: "12:00",
  breakMinutes: 30,
  required: 2,
  ticked: ["old"],
  notes: "Inventur",
};

describe("an opening fills the form from its context", () => {
  it.each([
    [
      "the toolbar: today, nobody ticked, the last times kept",
      { days: [], staffIds: [] },
      { firstDay: today, lastDay: today, ticked: [], start: "08:00", area: "Theke", breakMinutes: 30 },
    ],
    [
      "a cell: its person and day",
      { days: ["2026-12-22"], staffIds: ["lena"] },
      { firstDay: "2026-12-22", lastDay: "2026-12-22", ticked: ["lena"], skipped: [] },
    ],
    [
      "a range selection: its people, its days in order",
      { days: ["2026-12-23", "2026-12-21", "2026-12-22"], staffIds: ["a", "b", "a"] },
      { firstDay: "2026-12-21", lastDay: "2026-12-23", ticked: ["a", "b"], skipped: [] },
    ],
    [
      "a duplicate: area, times, break and people of the shift",
      {
        days: ["2026-12-22"],
        staffIds: ["felix"],
        area: "Service",
        start_time: "17:00:00",
        end_time: "23:30",
        break_minutes: 45,
      },
      { area: "Service", start: "17:00", end: "23:30", breakMinutes: 45, ticked: ["felix"], required: 2 },
    ],
  ])("%s", (_, context, expected) => {
    expect(formForOpening(used, context, today)).toMatchObject(expected);
  });

  it("days that are not one run leave the gaps out", () => {
    const form = formForOpening(used, { days: ["2026-12-21", "2026-12-24"], staffIds: [] }, today);
    expect(formDays(form)).toEqual(["2026-12-21", "2026-12-24"]);
  });

  it("a break the dialog cannot show keeps the last one", () => {
    expect(formForOpening(used, { days: [], staffIds: [], break_minutes: 20 }, today).breakMinutes).toBe(30);
  });
});

describe("the days of a range", () => {
  const week = withLastDay(withFirstDay(initialForm(today), "2026-12-21"), "2026-12-27");

  it("a new first day is also the last; a new last day takes every day back", () => {
    expect(formDays(withFirstDay(week, "2026-12-22"))).toEqual(["2026-12-22"]);
    const gap = toggleDay(week, "2026-12-23");
    expect(formDays(gap)).toHaveLength(6);
    expect(formDays(withLastDay(gap, "2026-12-28"))).toHaveLength(8);
  });

  it("a day can be left out and taken back, but not the last one left", () => {
    const one = withFirstDay(initialForm(today), "2026-12-21");
    expect(formDays(toggleDay(one, "2026-12-21"))).toEqual(["2026-12-21"]);
    const out = toggleDay(week, "2026-12-25");
    expect(formDays(out)).not.toContain("2026-12-25");
    expect(formDays(toggleDay(out, "2026-12-25"))).toContain("2026-12-25");
  });

  it("an unreadable day makes no days", () => {
    expect(formDays(withLastDay(week, null))).toEqual([]);
  });
});

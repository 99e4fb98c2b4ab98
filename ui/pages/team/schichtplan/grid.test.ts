import { describe, expect, it } from "vitest";
import type { Shift } from "../api";
import {
  bucketByDay,
  cellShifts,
  dayTotals,
  figures,
  isAbsent,
  isOpenShift,
  monthDays,
  needsPublishing,
  parseCellId,
  publishReport,
  shownPeriod,
  stepDays,
  weekDays,
} from "./grid";

const lena = { id: "lena", display_name: "Lena Hoffmann" };
const felix = { id: "felix", display_name: "Felix Richter" };

function shift(id: string, date: string, start: string, end: string, extra: Partial<Shift> = {}): Shift {
  return { id, date, start_time: start, end_time: end, required_count: 1, status: "draft", ...extra };
}

// A Friday with a night bar shift, an open wardrobe shift and a kitchen shift for two.
const week: Shift[] = [
  shift("bar-night", "2026-12-18", "22:00", "02:00", {
    arbeitsbereich: "Theke",
    assigned_staff: [lena],
    filled_count: 1,
  }),
  shift("wardrobe", "2026-12-18", "20:00", "02:00", {
    arbeitsbereich: "Garderobe",
    assigned_staff: [],
    filled_count: 0,
  }),
  shift("kitchen", "2026-12-19", "17:00", "23:00", {
    shift_type: "Küche",
    assigned_staff: [lena, felix],
    filled_count: 2,
    required_count: 2,
  }),
  shift("all-day", "2026-12-20", "18:00", "18:00", {
    arbeitsbereich: "Service",
    assigned_staff: [felix],
    filled_count: 1,
  }),
  { id: "undated", start_time: "10:00", end_time: "12:00", assigned_staff: [lena] },
];
const buckets = bucketByDay(week);
const days = weekDays(new Date(2026, 11, 14), 7);

describe("visible days", () => {
  it("steps by a week between 7 and 31 days", () => {
    const up = [7];
    while (up.at(-1)! < 31) up.push(stepDays(up.at(-1)!, "more"));
    const down = [31];
    while (down.at(-1)! > 7) down.push(stepDays(down.at(-1)!, "fewer"));
    expect(up).toEqual([7, 14, 21, 28, 31]);
    expect(down).toEqual([31, 24, 17, 10, 7]);
    expect(stepDays(31, "more")).toBe(31);
    expect(stepDays(7, "fewer")).toBe(7);
  });

  it("lists a week from its Monday and every day of a month", () => {
    expect(days[0]).toBe("2026-12-14");
    expect(days[6]).toBe("2026-12-20");
    const feb = monthDays(2, new Date(2026, 11, 14));
    expect([feb.days[0], feb.days.at(-1), feb.days.length]).toEqual(["2027-02-01", "2027-02-28", 28]);
  });

  it.each([
    [7, { weeks: "51", dates: "14.12 – 20.12.26" }],
    [14, { weeks: "51–52", dates: "14.12 – 27.12.26" }],
    [21, { weeks: "51–53", dates: "14.12 – 3.01.27" }], // 2026 has an ISO week 53, up to 3 January
    [31, { weeks: "51–2", dates: "14.12 – 13.01.27" }],
  ])("names the weeks and dates of %i shown days", (count, period) => {
    expect(shownPeriod(weekDays(new Date(2026, 11, 14), count))).toEqual(period);
  });
});

describe("bucketing", () => {
  it("puts each shift in the row of every assigned member; undated shifts nowhere", () => {
    expect(cellShifts(buckets, "lena", "2026-12-19").map((s) => s.id)).toEqual(["kitchen"]);
    expect(cellShifts(buckets, "felix", "2026-12-19").map((s) => s.id)).toEqual(["kitchen"]);
    expect([...buckets.values()].flat().some((s) => s.id === "undated")).toBe(false);
  });

  it.each([
    ["", "2026-12-18", ["bar-night"]], // all areas
    ["theke", "2026-12-18", ["bar-night"]], // case does not matter
    ["Bar", "2026-12-18", []], // another word is another area
    ["Küche", "2026-12-19", ["kitchen"]], // shift_type stands in for a missing area
    ["Service", "2026-12-19", []],
  ] as const)("area filter '%s' on %s", (filter, day, ids) => {
    expect(cellShifts(buckets, "lena", day, filter).map((s) => s.id)).toEqual(ids);
  });
});

describe("figures", () => {
  it("count night work and full-day shifts with the one duration rule", () => {
    // 4 h + 6 h + 6 h + 24 h
    expect(figures(buckets, days)).toEqual({
      totalShifts: 4,
      totalHours: 40,
      staffWithShift: 2,
      openCount: 1,
      understaffedDays: 1,
    });
  });

  it("day totals count a shift once per shown member, after the filter", () => {
    const totals = dayTotals(buckets, [lena, felix], days, "");
    expect(totals.get("2026-12-18")).toBe(4); // the open wardrobe shift has nobody in a row
    expect(totals.get("2026-12-19")).toBe(12);
    expect(dayTotals(buckets, [lena], days, "Garderobe").get("2026-12-18")).toBe(0);
  });

  it.each<[Partial<Shift>, boolean]>([
    [{ status: "open", assigned_staff: [lena], filled_count: 1, required_count: 1 }, true],
    [{ assigned_staff: [], filled_count: 0 }, true],
    [{ assigned_staff: [lena], filled_count: 1, required_count: 2 }, true],
    [{ assigned_staff: [] }, false], // without filled_count only the status makes it open
    [{ assigned_staff: [lena], filled_count: 1, required_count: 1, status: "confirmed" }, false],
  ])("open shift %#", (fields, open) => {
    expect(isOpenShift({ id: "x", ...fields })).toBe(open);
  });
});

describe("availability", () => {
  it("an absence without a member concerns everybody, both ends included", () => {
    const absences = [
      { id: "a1", staff_id: "lena", start_date: "2026-12-18", end_date: "2026-12-19" },
      { id: "a2", start_date: "2026-12-24", end_date: "2026-12-24" },
    ];
    expect(isAbsent(absences, "lena", "2026-12-19")).toBe(true);
    expect(isAbsent(absences, "felix", "2026-12-19")).toBe(false);
    expect(isAbsent(absences, "felix", "2026-12-24")).toBe(true);
    expect(isAbsent(absences, "lena", "2026-12-20")).toBe(false);
  });
});

it("reads drop-target ids", () => {
  expect(parseCellId("abc__2026-12-18")).toEqual({ staffId: "abc", day: "2026-12-18" });
  expect(parseCellId("abc")).toBeUndefined();
});

describe("publish report", () => {
  const ok = { status: "fulfilled", value: 1 } as const;
  const failed = { status: "rejected", reason: new Error("x") } as const;
  it.each([
    [[ok], { key: "schichtplan.publishedOne", params: { count: 1 } }],
    [[ok, ok, ok], { key: "schichtplan.publishedMany", params: { count: 3 } }],
    [[ok, failed, ok], { key: "schichtplan.publishedPartial", params: { success: 2, total: 3, failed: 1 } }],
  ])("%#", (results, report) => {
    expect(publishReport(results)).toEqual(report);
  });
});

it.each<[Partial<Shift>, boolean]>([
  [{ status: "draft" }, true],
  [{ status: "scheduled" }, true],
  [{ status: "confirmed" }, false],
  [{ status: "confirmed", changed_since_publish: true }, true], // edited since: publish again
])("needs publishing %#", (fields, expected) => {
  expect(needsPublishing({ id: "x", ...fields })).toBe(expected);
});

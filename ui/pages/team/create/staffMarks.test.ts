import { describe, expect, it } from "vitest";
import type { Absence, Shift } from "../api";
import { staffMarks, willBeRefused } from "./staffMarks";

const shift = (id: string, date: string, start: string, end: string, people: string[]): Shift => ({
  id,
  date,
  start_time: start,
  end_time: end,
  arbeitsbereich: "Theke",
  assigned_staff: people.map((p) => ({ id: p })),
});
const absences: Absence[] = [{ id: "x", staff_id: "marie", start_date: "2026-12-21", end_date: "2026-12-22" }];
const shifts = [
  shift("morning", "2026-12-22", "08:00", "12:00", ["felix"]),
  shift("evening", "2026-12-22", "18:00", "23:00", ["leon"]),
  shift("night", "2026-12-21", "22:00", "03:00", ["emre"]),
  shift("elsewhere", "2026-12-25", "17:00", "22:00", ["lena"]),
];
const people = ["marie", "felix", "leon", "emre", "lena"];

describe("marks before creating", () => {
  it("names absence, overlapping and other shifts of the chosen days, for 17:00–22:00", () => {
    const marks = staffMarks(people, ["2026-12-22", "2026-12-23"], "17:00", "22:00", shifts, absences);
    expect(marks.get("marie")).toEqual({ absentDays: ["2026-12-22"], overlapping: [], sameDay: [] });
    expect(marks.get("leon")?.overlapping).toEqual([
      { day: "2026-12-22", start: "18:00", end: "23:00", area: "Theke" },
    ]);
    expect(marks.get("felix")).toMatchObject({
      overlapping: [],
      sameDay: [expect.objectContaining({ start: "08:00" })],
    });
    expect(marks.has("lena")).toBe(false);
    // A night shift of the day before ends at 03:00, long before 17:00.
    expect(marks.has("emre")).toBe(false);
    expect(people.filter((p) => willBeRefused(marks.get(p)))).toEqual(["marie", "leon"]);
  });

  it("a night shift of the day before blocks an early start", () => {
    const marks = staffMarks(people, ["2026-12-22"], "01:00", "06:00", shifts, absences);
    expect(marks.get("emre")?.overlapping).toEqual([expect.objectContaining({ day: "2026-12-21" })]);
  });

  it("a new night shift overlaps the next morning's shift", () => {
    const marks = staffMarks(people, ["2026-12-21"], "22:00", "09:00", shifts, []);
    expect(marks.get("felix")?.overlapping).toEqual([expect.objectContaining({ day: "2026-12-22" })]);
  });

  it("lists a shift once when several chosen days meet it", () => {
    const marks = staffMarks(people, ["2026-12-21", "2026-12-22"], "02:00", "04:00", shifts, []);
    expect(marks.get("emre")).toEqual({
      absentDays: [],
      overlapping: [expect.objectContaining({ day: "2026-12-21" })],
      sameDay: [],
    });
  });

  it("while the times cannot be read, booked shifts are only noted", () => {
    const marks = staffMarks(people, ["2026-12-22"], null, "22:00", shifts, absences);
    expect(marks.get("leon")).toMatchObject({ overlapping: [], sameDay: [expect.anything()] });
    expect(willBeRefused(marks.get("marie"))).toBe(true);
  });
});

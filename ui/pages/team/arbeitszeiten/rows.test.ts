import { describe, expect, it } from "vitest";
import type { WorkingTimeRow } from "../api";
import { toCsv } from "../../../core/format/csv";
import { csvLines, filterRows, footerFigures, nameBook, rowName, sortableStart, splitName, stamp } from "./rows";

const names = nameBook([
  { id: "s1", display_name: "Lena Hoffmann" },
  { id: "s2", first_name: "Felix", last_name: "Richter" },
]);

const rows: WorkingTimeRow[] = [
  {
    id: "a",
    staff_id: "s1",
    staff_display_name: "Lena Hoffmann",
    date: "2026-12-18",
    start_time: "22:00",
    end_time: "06:00",
    status: "pending",
    arbeitsbereich: "Theke",
  },
  {
    id: "b",
    staff_id: "s2",
    assigned_staff: [{ id: "s2" }],
    date: "2026-12-19",
    start_time: "17:00",
    end_time: "23:00",
    status: "confirmed",
    arbeitsbereich: "Service",
  },
  {
    id: "c",
    staff_id: "s1",
    staff_display_name: "Lena Hoffmann",
    date: "2026-12-20",
    start: "2026-12-20T10:00:00",
    end: "2026-12-20T12:30:00",
    status: "open",
  },
];

describe("working-time rows", () => {
  it("names a row by display name, staff name, assignee, then the staff list", () => {
    expect(rowName(rows[0]!, names)).toBe("Lena Hoffmann");
    expect(rowName(rows[1]!, names)).toBe("Felix Richter");
    expect(rowName({ id: "x" }, names)).toBe("—");
  });

  it.each([
    ["Lena Hoffmann", "Lena", "Hoffmann"],
    ["Anna Maria Schmidt", "Anna", "Maria Schmidt"],
    ["Lena", "Lena", "—"],
    ["—", "—", ""],
  ])("splits %s", (name, first, last) => {
    expect(splitName(name)).toEqual({ first, last });
  });

  it("filters by search, status and area in that order", () => {
    const ids = (f: Parameters<typeof filterRows>[1]) => filterRows(rows, f, names).map((r) => r.id);
    expect(ids({ search: "LENA", statuses: [], areas: [] })).toEqual(["a", "c"]);
    expect(ids({ search: "", statuses: ["Bestätigt", "Nicht erfasst"], areas: [] })).toEqual(["b", "c"]);
    expect(ids({ search: "lena", statuses: [], areas: ["Theke"] })).toEqual(["a"]);
  });

  it("counts night work: 22:00–06:00 is eight hours and ends on the next day", () => {
    expect(stamp(rows[0]!, "start")).toBe("Fr., 18.12., 22:00");
    expect(stamp(rows[0]!, "end")).toBe("Sa., 19.12., 06:00");
    expect(footerFigures(rows, undefined)).toEqual({ shifts: 3, minutes: 480 + 360 + 150, staff: 2 });
    expect(footerFigures(rows, 7).staff).toBe(7);
  });

  it("sorts starts given by date-time or by day and time in time order", () => {
    expect(rows.map(sortableStart)).toEqual(["2026-12-18T22:00", "2026-12-19T17:00", "2026-12-20T10:00"]);
    expect(sortableStart({ id: "x", date: "2026-12-18" })).toBe("");
  });

  it("builds a CSV whose names cannot run a formula", () => {
    const hostile: WorkingTimeRow = {
      id: "z",
      staff_display_name: "=cmd|' /C calc'!A0 x",
      date: "2026-12-18",
      start_time: "09:00",
      end_time: "10:00",
    };
    const csv = toCsv(
      csvLines([rows[0]!, hostile, { id: "n" }], ["Vorname", "Nachname", "Start", "Ende", "Arbeitsbereich", "Zeit"]),
    );
    expect(csv.split("\n")).toEqual([
      '"Vorname","Nachname","Start","Ende","Arbeitsbereich","Zeit"',
      '"Lena","Hoffmann","Fr., 18.12., 22:00","Sa., 19.12., 06:00","Theke","08:00"',
      `"'=cmd|'","/C calc'!A0 x","Fr., 18.12., 09:00","Fr., 18.12., 10:00","","01:00"`,
      '"—","","—","—","","—"',
    ]);
  });
});

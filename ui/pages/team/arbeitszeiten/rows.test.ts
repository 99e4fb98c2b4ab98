import { describe, expect, it } from "vitest";
import type { WorkingTimeRow } from "../api";
import { toCsv } from "../../../core/format/csv";
import {
  csvLines,
  durationLabel,
  filterRows,
  footerFigures,
  nameBook,
  rowName,
  sortableStart,
  splitName,
  stamp,
  wallReading,
  workedMinutes,
} from "./rows";

const names = nameBook([
  { id: "s1", display_name: "Lena Hoffmann" },
  { id: "s2", first_name: "Felix", last_name: "Richter" },
]);
const berlin = { zone: "Europe/Berlin", locale: "de" };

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

  it("sorts starts given by date-time or by day and time in time order", () => {
    expect(rows.map((r) => sortableStart(r, berlin.zone))).toEqual([
      "2026-12-18T22:00",
      "2026-12-19T17:00",
      "2026-12-20T10:00",
    ]);
    expect(sortableStart({ id: "x", date: "2026-12-18" }, berlin.zone)).toBe("");
  });
});

describe("stamps on the venue's clock", () => {
  // The computer running these tests may be in any zone: none of these may depend on it.
  it.each<[string, WorkingTimeRow, "start" | "end", string, string]>([
    ["night work ends on the next day", rows[0]!, "end", "2026-12-19 06:00", "Sa., 19.12., 06:00"],
    ["a wall-clock date-time is read as it stands", rows[2]!, "start", "2026-12-20 10:00", "So., 20.12., 10:00"],
    [
      "an instant is shown on the venue's clock",
      { id: "z", start: "2026-12-18T16:00:00Z" },
      "start",
      "2026-12-18 17:00",
      "Fr., 18.12., 17:00",
    ],
    [
      "the summer offset applies in summer",
      { id: "s", start: "2026-07-03T16:00:00+00:00" },
      "start",
      "2026-07-03 18:00",
      "Fr., 03.07., 18:00",
    ],
    [
      "the hour the clock skips in spring is still shown as written",
      { id: "d", date: "2026-03-29", start_time: "02:30", end_time: "06:00" },
      "start",
      "2026-03-29 02:30",
      "So., 29.03., 02:30",
    ],
  ])("%s", (_, row, which, wall, text) => {
    const reading = wallReading(row, which, berlin.zone)!;
    expect(`${reading.day} ${reading.time}`).toBe(wall);
    expect(stamp(row, which, berlin)).toBe(text);
  });

  it("writes in the interface's language and says — when nothing is known", () => {
    expect(stamp(rows[1]!, "start", { zone: "Europe/Berlin", locale: "en" })).toBe("Sat, 12/19, 5:00 PM");
    expect(stamp({ id: "x", date: "2026-12-18" }, "start", berlin)).toBe("—");
    expect(stamp({ id: "x", start: "soon and later" }, "start", berlin)).toBe("—");
  });
});

describe("hours that count", () => {
  it.each([
    ["confirmed", 360],
    ["pending", 360],
    ["change_request", 360],
    ["open", 0],
    ["disputed", 0],
    ["published", 0],
    [undefined, 0],
  ])("a %s row counts %i minutes", (status, minutes) => {
    const row: WorkingTimeRow = { id: "r", date: "2026-12-18", start_time: "17:00", end_time: "23:00", status };
    expect(workedMinutes(row)).toBe(minutes);
    expect(durationLabel(row)).toBe(minutes ? "06:00" : "—");
  });

  it("leaves the unpaid break out, as the payroll workbook does", () => {
    const row: WorkingTimeRow = {
      id: "r",
      date: "2026-12-18",
      start_time: "17:00",
      end_time: "23:00",
      status: "confirmed",
      break_minutes: 30,
    };
    expect(workedMinutes(row)).toBe(330);
    expect(durationLabel(row)).toBe("05:30");
    expect(workedMinutes({ ...row, break_minutes: 400 })).toBe(0);
  });

  it("totals the worked rows, with night work, and counts people", () => {
    expect(footerFigures(rows, undefined)).toEqual({ shifts: 3, minutes: 480 + 360, staff: 2 });
    expect(footerFigures(rows, 7).staff).toBe(7);
    const long = Array.from({ length: 10 }, (_, i) => ({
      id: String(i),
      start: "2026-12-01T00:00:00Z",
      end: "2026-12-01T10:00:00Z",
      status: "confirmed",
    }));
    expect(footerFigures(long, undefined).minutes).toBe(6000);
  });
});

describe("the CSV for a German spreadsheet", () => {
  const header = ["Vorname", "Nachname", "Start", "Ende", "Arbeitsbereich", "Status", "Stunden"];
  const csv = (list: WorkingTimeRow[]) =>
    toCsv(
      csvLines(list, header, names, berlin.zone, (row) => row.status ?? ""),
      { separator: ";" },
    ).split("\n");

  it("writes dates with the year, the status, and hours as German decimals only where worked", () => {
    const quarter: WorkingTimeRow = {
      id: "q",
      staff_display_name: "Jonas Becker",
      start: "2026-12-18T16:00:00Z",
      end: "2026-12-18T23:45:00Z",
      status: "confirmed",
    };
    expect(csv([rows[0]!, rows[1]!, rows[2]!, quarter])).toEqual([
      '"Vorname";"Nachname";"Start";"Ende";"Arbeitsbereich";"Status";"Stunden"',
      '"Lena";"Hoffmann";"18.12.2026 22:00";"19.12.2026 06:00";"Theke";"pending";"8,00"',
      '"Felix";"Richter";"19.12.2026 17:00";"19.12.2026 23:00";"Service";"confirmed";"6,00"',
      '"Lena";"Hoffmann";"20.12.2026 10:00";"20.12.2026 12:30";"";"open";""',
      '"Jonas";"Becker";"18.12.2026 17:00";"19.12.2026 00:45";"";"confirmed";"7,75"',
    ]);
  });

  it("keeps names from running a formula, and marks rows without names", () => {
    const hostile: WorkingTimeRow = {
      id: "z",
      staff_display_name: "=cmd|' /C calc'!A0 x",
      date: "2026-12-18",
      start_time: "09:00",
      end_time: "10:00",
      status: "disputed",
    };
    expect(csv([hostile, { id: "n" }]).slice(1)).toEqual([
      `"'=cmd|'";"/C calc'!A0 x";"18.12.2026 09:00";"18.12.2026 10:00";"";"disputed";""`,
      '"—";"";"";"";"";"";""',
    ]);
  });
});

// The working-time list: names, filters, stamps, totals and the CSV lines, without React.
import { plusDays } from "../../../core/format/dates";
import { instantText, type VenueClock } from "../../../core/format/venueClock";
import { wallTimeAt, type WallTime } from "../../../core/format/zonedTime";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffMember, WorkingTimeRow } from "../api";
import { durationMinutes, hhmm, minutesOfTime, netMinutes } from "../durations";
import { staffName } from "../schichtplan/grid";

export const statusFilters: { value: string; labelKey: MessageKey; status: string }[] = [
  { value: "Bestätigt", labelKey: "arbeitszeiten.status.confirmed", status: "confirmed" },
  { value: "Ausstehend", labelKey: "arbeitszeiten.status.pending", status: "pending" },
  { value: "Nicht erfasst", labelKey: "arbeitszeiten.status.open", status: "open" },
  { value: "Änderungsantrag", labelKey: "arbeitszeiten.status.changeRequest", status: "change_request" },
];

export const areaFilterValues: { value: string; labelKey: MessageKey }[] = [
  { value: "Theke", labelKey: "arbeitszeiten.bereich.theke" },
  { value: "Service", labelKey: "arbeitszeiten.bereich.service" },
  { value: "Kasse", labelKey: "arbeitszeiten.bereich.kasse" },
  { value: "Garderobe", labelKey: "arbeitszeiten.bereich.garderobe" },
  { value: "Backoffice", labelKey: "arbeitszeiten.bereich.backoffice" },
];

export type NameBook = ReadonlyMap<string, string>;

export function nameBook(staff: readonly StaffMember[]): NameBook {
  const book = new Map<string, string>();
  for (const member of staff) {
    const name = staffName(member);
    if (name) book.set(member.id, name);
  }
  return book;
}

export function rowName(row: WorkingTimeRow, names: NameBook): string {
  const first = row.assigned_staff?.[0];
  return (
    row.staff_display_name ||
    row.staff_name ||
    first?.display_name ||
    (first && names.get(first.id)) ||
    (row.staff_id && names.get(row.staff_id)) ||
    "—"
  );
}

/** First word and the rest; a one-word name has the last name "—", the name "—" an empty one. */
export function splitName(name: string): { first: string; last: string } {
  if (name === "—") return { first: "—", last: "" };
  const blank = name.indexOf(" ");
  if (blank < 0) return { first: name, last: "—" };
  return { first: name.slice(0, blank), last: name.slice(blank + 1).trim() || "—" };
}

export interface RowFilter {
  search: string;
  statuses: readonly string[];
  areas: readonly string[];
}

/** Search, then status, then area; the service's order is kept. */
export function filterRows(rows: readonly WorkingTimeRow[], filter: RowFilter, names: NameBook): WorkingTimeRow[] {
  const needle = filter.search.trim().toLowerCase();
  const statuses = statusFilters.filter((s) => filter.statuses.includes(s.value)).map((s) => s.status);
  return rows.filter(
    (row) =>
      (!needle || rowName(row, names).toLowerCase().includes(needle)) &&
      (statuses.length === 0 || statuses.includes(row.status ?? "")) &&
      (filter.areas.length === 0 || filter.areas.includes(row.arbeitsbereich ?? "")),
  );
}

/** A moment with its zone ("…Z", "…+01:00"); without one a date-time is the venue's wall clock. */
const zoned = /(Z|[+-]\d{2}:?\d{2})$/;

/**
 * When a row starts or ends on the venue's wall clock: from its date-time when it has one, else
 * from its day and time, a night shift's end given by times lying on the next day.
 */
export function wallReading(row: WorkingTimeRow, which: "start" | "end", zone: string): WallTime | undefined {
  const dateTime = which === "start" ? row.start : row.end;
  if (dateTime && dateTime.length > 10) {
    if (zoned.test(dateTime)) {
      const instant = new Date(dateTime);
      return Number.isNaN(instant.getTime()) ? undefined : wallTimeAt(instant, zone);
    }
    const match = /^(\d{4}-\d{2}-\d{2})T(\d{2}:\d{2})/.exec(dateTime);
    return match ? { day: match[1]!, time: match[2]! } : undefined;
  }
  const time = which === "start" ? row.start_time : row.end_time;
  const minutes = minutesOfTime(time);
  if (!row.date || !/^\d{4}-\d{2}-\d{2}$/.test(row.date) || minutes === undefined) return undefined;
  const startMinutes = minutesOfTime(row.start_time);
  const nextDay = which === "end" && startMinutes !== undefined && minutes <= startMinutes;
  return { day: nextDay ? plusDays(row.date, 1) : row.date, time: hhmm(minutes) };
}

// A wall reading written as if it were UTC and shown on the UTC clock reads exactly as itself.
const wallAsInstant = (wall: WallTime) => `${wall.day}T${wall.time}:00Z`;

/** "Fr., 18.12., 22:00" in the interface's language, on the venue's clock; "—" when unknown. */
export function stamp(row: WorkingTimeRow, which: "start" | "end", clock: VenueClock): string {
  const wall = wallReading(row, which, clock.zone);
  return wall ? instantText(wallAsInstant(wall), { zone: "UTC", locale: clock.locale }, "weekdayDayTime") : "—";
}

/** The start as text that sorts in time order ("2026-12-18T22:00"); "" when unknown. */
export function sortableStart(row: WorkingTimeRow, zone: string): string {
  const wall = wallReading(row, "start", zone);
  return wall ? `${wall.day}T${wall.time}` : "";
}

/**
 * Rows that hold clocked time. A row nobody clocked ("open", or a planned shift standing in for
 * the week) and a rejected one ("disputed") are listed but count no hours.
 */
const workedStatuses = new Set(["confirmed", "pending", "change_request"]);

/**
 * The minutes a row counts: its length less its break when it was worked, else 0. The break is
 * unpaid, as in the payroll workbook, so the list and the workbook show the same hours.
 */
export function workedMinutes(row: WorkingTimeRow): number {
  return workedStatuses.has(row.status ?? "") ? netMinutes(durationMinutes(row), row.break_minutes) : 0;
}

export const durationLabel = (row: WorkingTimeRow) => {
  const minutes = workedMinutes(row);
  return minutes > 0 ? hhmm(minutes) : "—";
};

const statusKeys: Record<string, MessageKey> = {
  confirmed: "arbeitszeiten.status.confirmed",
  pending: "arbeitszeiten.status.pendingReview",
  open: "arbeitszeiten.status.open",
  change_request: "arbeitszeiten.status.changeRequest",
  disputed: "arbeitszeiten.stempeluhr.statusDisputed",
};

/** The word for a row's status; a status without one is shown as the service sent it. */
export const statusLabel = (status: string | undefined, t: (key: MessageKey) => string) => {
  const key = statusKeys[status ?? ""];
  return key ? t(key) : (status ?? "—");
};

export interface FooterFigures {
  shifts: number;
  minutes: number;
  staff: number;
}

export function footerFigures(rows: readonly WorkingTimeRow[], totalStaff: number | undefined): FooterFigures {
  const staff = new Set(rows.map((r) => r.staff_id).filter((id): id is string => Boolean(id)));
  return {
    shifts: rows.length,
    minutes: rows.reduce((sum, row) => sum + workedMinutes(row), 0),
    staff: totalStaff ?? staff.size,
  };
}

const two = (n: number) => String(n).padStart(2, "0");

/** "18.12.2026 22:00": a German spreadsheet reads it as a date and time of its own. */
const spreadsheetStamp = (wall: WallTime | undefined) =>
  wall ? `${wall.day.slice(8, 10)}.${wall.day.slice(5, 7)}.${wall.day.slice(0, 4)} ${wall.time}` : "";

/** Hours as a German decimal ("7,50"); empty for a row that counts none, so a sum stays right. */
const spreadsheetHours = (minutes: number) =>
  minutes > 0 ? `${Math.floor(minutes / 60)},${two(Math.round(((minutes % 60) * 100) / 60))}` : "";

/** The CSV's lines: a header in the current language, then one line per shown row. */
export function csvLines(
  rows: readonly WorkingTimeRow[],
  header: readonly string[],
  names: NameBook,
  zone: string,
  status: (row: WorkingTimeRow) => string,
): string[][] {
  return [
    [...header],
    ...rows.map((row) => {
      const { first, last } = splitName(rowName(row, names));
      return [
        first,
        last,
        spreadsheetStamp(wallReading(row, "start", zone)),
        spreadsheetStamp(wallReading(row, "end", zone)),
        row.arbeitsbereich ?? "",
        status(row),
        spreadsheetHours(workedMinutes(row)),
      ];
    }),
  ];
}

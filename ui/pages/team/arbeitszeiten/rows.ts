// The working-time list: names, filters, stamps, totals and the CSV lines, without React.
import { addDays, format, parseISO } from "date-fns";
import { de } from "date-fns/locale";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffMember, WorkingTimeRow } from "../api";
import { durationMinutes, hhmm, minutesOfTime } from "../durations";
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

const stampFormat = "EEE, dd.MM., HH:mm";

/** When a row starts or ends on the wall clock; a night shift's end given by times lies on the next day. */
export function stamp(row: WorkingTimeRow, which: "start" | "end"): string {
  const dateTime = which === "start" ? row.start : row.end;
  if (dateTime && dateTime.length > 10) return format(new Date(dateTime), stampFormat, { locale: de });
  const time = which === "start" ? row.start_time : row.end_time;
  const minutes = minutesOfTime(time);
  if (!row.date || minutes === undefined) return "—";
  let day = parseISO(row.date);
  const startMinutes = minutesOfTime(row.start_time);
  if (which === "end" && startMinutes !== undefined && minutes <= startMinutes) day = addDays(day, 1);
  day.setHours(Math.floor(minutes / 60), minutes % 60);
  return format(day, stampFormat, { locale: de });
}

/** The start as text that sorts in time order ("2026-12-18T22:00"); "" when unknown. */
export function sortableStart(row: WorkingTimeRow): string {
  if (row.start && row.start.length > 10) return row.start.slice(0, 16);
  return row.date && minutesOfTime(row.start_time) !== undefined ? `${row.date}T${row.start_time!.slice(0, 5)}` : "";
}

export const durationLabel = (row: WorkingTimeRow) => {
  const minutes = durationMinutes(row);
  return minutes > 0 ? hhmm(minutes) : "—";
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
    minutes: rows.reduce((sum, row) => sum + durationMinutes(row), 0),
    staff: totalStaff ?? staff.size,
  };
}

/** The CSV's lines: a header in the current language, then one line per shown row. */
export function csvLines(rows: readonly WorkingTimeRow[], header: readonly string[]): string[][] {
  return [
    [...header],
    ...rows.map((row) => {
      const { first, last } = splitName(row.staff_display_name || row.staff_name || "—");
      return [first, last, stamp(row, "start"), stamp(row, "end"), row.arbeitsbereich ?? "", durationLabel(row)];
    }),
  ];
}

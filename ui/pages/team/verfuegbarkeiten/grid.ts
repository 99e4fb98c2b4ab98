// The month grid's states: who works, who is away, who declared themselves available — per
// person and day — and the selection over it. No React, no requests.
import { getISOWeek } from "date-fns";
import type { Absence, Shift, StaffMember } from "../api";
import type { Availability } from "../availabilityApi";

export type CellState = "shift" | "vacation" | "sick" | "partial" | "unavailable" | "available" | "empty";
/** The states a cell can show, in the order of the legend and the hide filter. */
export const shownStates = ["vacation", "sick", "shift", "partial", "unavailable", "available"] as const;
export type ShownState = (typeof shownStates)[number];

export const cellKey = (staffId: string, day: string) => `${staffId}|${day}`;

const two = (n: number) => String(n).padStart(2, "0");

/** Every day of the month "yyyy-MM". */
export function monthDays(month: string): string[] {
  const [year, monthNumber] = month.split("-").map(Number) as [number, number];
  const count = new Date(Date.UTC(year, monthNumber, 0)).getUTCDate();
  return Array.from({ length: count }, (_, i) => `${month}-${two(i + 1)}`);
}

/** The month `offset` months from the one of `today` ("yyyy-MM-dd"). */
export function monthAt(today: string, offset: number): string {
  const [year, monthNumber] = today.split("-").map(Number) as [number, number];
  const date = new Date(Date.UTC(year, monthNumber - 1 + offset, 1));
  return `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}`;
}

/** The month's days grouped by ISO week, for the header row. */
export function weekGroups(days: readonly string[]): { week: number; span: number }[] {
  const groups: { week: number; span: number }[] = [];
  for (const day of days) {
    const week = getISOWeek(new Date(`${day}T12:00:00Z`));
    const last = groups.at(-1);
    if (last?.week === week) last.span += 1;
    else groups.push({ week, span: 1 });
  }
  return groups;
}

/** The kind of absence as a cell shows it; kinds kept from management read as merely away. */
export function absenceState(type: string | undefined): CellState {
  const kind = (type ?? "").toLowerCase();
  if (kind === "urlaub" || kind === "vacation") return "vacation";
  if (kind === "krank" || kind === "krankheit" || kind === "sick") return "sick";
  return "unavailable";
}

const isDay = (value: string | undefined): value is string => /^\d{4}-\d{2}-\d{2}$/.test(value ?? "");

function shiftDay(shift: Shift): string | undefined {
  if (isDay(shift.date)) return shift.date;
  const start = shift.start?.slice(0, 10);
  return isDay(start) ? start : undefined;
}

/**
 * The computed state of every person and day: shifts first, then what people declared, then
 * absences, which win — an absent person does not work the shift they were planned for.
 */
export function computeStates(
  staffIds: readonly string[],
  days: readonly string[],
  shifts: readonly Shift[],
  absences: readonly Absence[],
  availabilities: readonly Availability[],
): Map<string, CellState> {
  const people = new Set(staffIds);
  const inMonth = new Set(days);
  const states = new Map<string, CellState>();
  const mark = (staffId: string | null | undefined, day: string, state: CellState) => {
    if (staffId && people.has(staffId) && inMonth.has(day)) states.set(cellKey(staffId, day), state);
  };
  for (const shift of shifts) {
    const day = shiftDay(shift);
    if (!day) continue;
    mark(shift.staff_id, day, "shift");
    for (const assigned of shift.assigned_staff ?? []) mark(assigned.id, day, "shift");
  }
  for (const entry of availabilities) mark(entry.staff_id, entry.date, entry.type);
  for (const absence of absences) {
    // A refused request leaves the person as planned.
    if (absence.status === "rejected" || !isDay(absence.start_date) || !isDay(absence.end_date)) continue;
    const state = absenceState(absence.absence_type);
    for (const day of days)
      if (day >= absence.start_date && day <= absence.end_date) mark(absence.staff_id, day, state);
  }
  return states;
}

/** The cells of the rectangle between two cells, rows in the shown order and days in order. */
export function rectangle(
  anchor: { row: number; col: number },
  target: { row: number; col: number },
  staffIds: readonly string[],
  days: readonly string[],
): string[] {
  const keys: string[] = [];
  for (let row = Math.min(anchor.row, target.row); row <= Math.max(anchor.row, target.row); row++)
    for (let col = Math.min(anchor.col, target.col); col <= Math.max(anchor.col, target.col); col++)
      keys.push(cellKey(staffIds[row] ?? "", days[col] ?? ""));
  return keys;
}

export function memberName(
  member: Pick<StaffMember, "display_name" | "first_name" | "last_name">,
  unknown: string,
): string {
  const joined = `${member.first_name ?? ""} ${member.last_name ?? ""}`.trim();
  return member.display_name || joined || unknown;
}

export interface MemberFilter {
  search: string;
  areas: readonly string[];
}

export function filterMembers(staff: readonly StaffMember[], filter: MemberFilter): StaffMember[] {
  const needle = filter.search.trim().toLowerCase();
  return staff.filter(
    (member) =>
      (!needle || memberName(member, "").toLowerCase().includes(needle)) &&
      (filter.areas.length === 0 || filter.areas.includes(member.arbeitsbereich ?? "")),
  );
}

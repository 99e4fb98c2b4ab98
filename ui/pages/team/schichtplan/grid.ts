// The shift plan's pure rules: visible days, day buckets, cells, figures, availability and the
// publish report. No React and no requests, so they test in milliseconds.
import {
  addDays,
  addMonths,
  eachDayOfInterval,
  endOfMonth,
  format,
  getISOWeek,
  parseISO,
  startOfMonth,
} from "date-fns";
import type { Absence, Shift, StaffMember } from "../api";
import { durationMinutes } from "../durations";
import { ALL_AREAS, matchesFilter, type AreaFilter } from "./areas";

export const MIN_DAYS = 7;
export const MAX_DAYS = 31;

export const toDayString = (date: Date) => format(date, "yyyy-MM-dd");

/** The stepper: fewer days goes down by a week but not below 7, more goes up by a week but not past 31. */
export function stepDays(count: number, direction: "fewer" | "more"): number {
  return direction === "fewer" ? Math.max(MIN_DAYS, count - 7) : Math.min(MAX_DAYS, count + 7);
}

export function weekDays(firstDay: Date, count: number): string[] {
  return Array.from({ length: count }, (_, i) => toDayString(addDays(firstDay, i)));
}

/**
 * The weeks and dates the shown days cover, for the period label and the week figures: "51" and
 * "14.12 – 20.12.26" for a week, "51–53" and "14.12 – 3.01.27" for 21 days from 14 December.
 */
export function shownPeriod(days: readonly string[]): { weeks: string; dates: string } {
  const first = parseISO(days[0]!);
  const last = parseISO(days[days.length - 1]!);
  const [a, b] = [getISOWeek(first), getISOWeek(last)];
  return { weeks: a === b ? String(a) : `${a}–${b}`, dates: `${format(first, "d.MM")} – ${format(last, "d.MM.yy")}` };
}

export function monthDays(offset: number, today: Date): { first: Date; days: string[] } {
  const first = startOfMonth(addMonths(today, offset));
  return { first, days: eachDayOfInterval({ start: first, end: endOfMonth(first) }).map(toDayString) };
}

// Work areas live in areas.ts; the drawer reads a shift's area from here as well.
export { areaOf } from "./areas";

// Staff.

export const isActive = (member: StaffMember) => member.is_active !== false;

export function staffName(member: Pick<StaffMember, "display_name" | "first_name" | "last_name">): string {
  return member.display_name || [member.first_name, member.last_name].filter(Boolean).join(" ").trim();
}

export const assignedIds = (shift: Shift) => (shift.assigned_staff ?? []).map((s) => s.id);

// Buckets and cells.

export type DayBuckets = Map<string, Shift[]>;

/** Shifts by their day; shifts without a day are in no bucket. */
export function bucketByDay(shifts: readonly Shift[]): DayBuckets {
  const buckets: DayBuckets = new Map();
  for (const shift of shifts) {
    if (!shift.date) continue;
    const bucket = buckets.get(shift.date);
    if (bucket) bucket.push(shift);
    else buckets.set(shift.date, [shift]);
  }
  return buckets;
}

/** A staff row's cell: that day's shifts the member is assigned to, within the area filter. */
export function cellShifts(buckets: DayBuckets, staffId: string, day: string, filter: AreaFilter = ALL_AREAS): Shift[] {
  return (buckets.get(day) ?? []).filter((s) => assignedIds(s).includes(staffId) && matchesFilter(s, filter));
}

/** Open: explicitly, or nobody assigned and nothing filled, or fewer filled than needed. */
export function isOpenShift(shift: Shift): boolean {
  if (shift.status === "open") return true;
  const filled = shift.filled_count;
  if ((shift.assigned_staff ?? []).length === 0 && filled === 0) return true;
  return typeof filled === "number" && typeof shift.required_count === "number" && filled < shift.required_count;
}

export const gridHours = (shift: Shift) => durationMinutes(shift) / 60;

export interface Figures {
  totalShifts: number;
  totalHours: number;
  staffWithShift: number;
  openCount: number;
  understaffedDays: number;
}

/** Figures over the loaded shifts of the visible days, whatever the area filter. */
export function figures(buckets: DayBuckets, days: readonly string[]): Figures {
  let totalShifts = 0;
  let hours = 0;
  let openCount = 0;
  let understaffedDays = 0;
  const staff = new Set<string>();
  for (const day of days) {
    const shifts = buckets.get(day) ?? [];
    let openToday = false;
    for (const shift of shifts) {
      totalShifts++;
      hours += gridHours(shift);
      for (const id of assignedIds(shift)) staff.add(id);
      if (isOpenShift(shift)) {
        openCount++;
        openToday = true;
      }
    }
    if (openToday) understaffedDays++;
  }
  return { totalShifts, totalHours: Math.round(hours), staffWithShift: staff.size, openCount, understaffedDays };
}

/** Per day, the hours shown in the staff rows (a shift with k of the shown members counts k times). */
export function dayTotals(
  buckets: DayBuckets,
  staff: readonly StaffMember[],
  days: readonly string[],
  filter: AreaFilter,
): Map<string, number> {
  const shown = new Set(staff.map((m) => m.id));
  const totals = new Map<string, number>();
  for (const day of days) {
    let hours = 0;
    for (const shift of buckets.get(day) ?? []) {
      if (!matchesFilter(shift, filter)) continue;
      const members = assignedIds(shift).filter((id) => shown.has(id)).length;
      hours += members * gridHours(shift);
    }
    totals.set(day, hours);
  }
  return totals;
}

export function openShiftsOf(buckets: DayBuckets, day: string): Shift[] {
  return (buckets.get(day) ?? []).filter(isOpenShift);
}

// Availability: an absence without a staff member concerns everybody.

export function isAbsent(absences: readonly Absence[], staffId: string, day: string): boolean {
  return absences.some((a) => {
    if (a.staff_id && a.staff_id !== staffId) return false;
    return Boolean(a.start_date && a.end_date && a.start_date <= day && day <= a.end_date);
  });
}

// Grid cells as drop targets: "<staff id>__<day>".

export const cellId = (staffId: string, day: string) => `${staffId}__${day}`;

export function parseCellId(id: string): { staffId: string; day: string } | undefined {
  const parts = id.split("__");
  if (parts.length < 2 || !parts[0] || !parts[1]) return undefined;
  return { staffId: parts[0], day: parts[1] };
}

// Publishing.

export const isUnpublished = (shift: Shift) => shift.status === "draft" || shift.status === "scheduled";
/** Drafts, and published shifts edited since: publishing again shows staff the shift as it is now. */
export const needsPublishing = (shift: Shift) => isUnpublished(shift) || shift.changed_since_publish === true;

export type PublishReport =
  | { key: "schichtplan.publishedOne" | "schichtplan.publishedMany"; params: { count: number } }
  | { key: "schichtplan.publishedPartial"; params: { success: number; total: number; failed: number } };

export function publishReport(results: readonly PromiseSettledResult<unknown>[]): PublishReport {
  const total = results.length;
  const failed = results.filter((r) => r.status === "rejected").length;
  if (failed > 0) return { key: "schichtplan.publishedPartial", params: { success: total - failed, total, failed } };
  return { key: total === 1 ? "schichtplan.publishedOne" : "schichtplan.publishedMany", params: { count: total } };
}

/** "HH:MM" of a shift's start or end for a chip; "?" when missing. */
export const chipTime = (time: string | null | undefined) => (time ? time.slice(0, 5) : "?");

/** German number with at most one decimal, "—" for zero. */
export function hoursLabel(hours: number): string {
  if (hours === 0) return "—";
  return `${hours.toLocaleString("de-DE", { maximumFractionDigits: 1 })}h`;
}

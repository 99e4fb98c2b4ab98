// Who cannot, or can only partly, take the shifts being made: absent on one of the days, or
// already on a shift that day. Shown beside each person before anything is sent; the service
// decides in the end and refuses an absent person or an overlapping shift.
import type { Absence, Shift } from "../api";
import { minutesOfTime, shiftMinutes } from "../durations";
import { areaOf, isAbsent } from "../schichtplan/grid";

export interface Booking {
  day: string;
  start: string;
  end: string;
  area: string;
}

export interface StaffMark {
  /** Days of the new shifts the person is absent on. */
  absentDays: string[];
  /** Shifts the new ones would overlap: the service refuses these assignments. */
  overlapping: Booking[];
  /** Other shifts on those days that leave room for the new one. */
  sameDay: Booking[];
}

const DAY_MINUTES = 1440;
const dayNumber = (day: string) => Math.round(Date.parse(`${day}T00:00:00Z`) / 86_400_000);

/** Minutes since the epoch's midnight at start and end, an end not after the start on the next day. */
function span(day: string, start: string | null | undefined, end: string | null | undefined) {
  const from = minutesOfTime(start);
  if (from === undefined || minutesOfTime(end) === undefined) return undefined;
  const begin = dayNumber(day) * DAY_MINUTES + from;
  return { begin, end: begin + shiftMinutes(start, end) };
}

const booking = (shift: Shift): Booking => ({
  day: shift.date ?? "",
  start: (shift.start_time ?? "").slice(0, 5),
  end: (shift.end_time ?? "").slice(0, 5),
  area: areaOf(shift),
});

/**
 * Marks by staff id for everyone who is absent on, or already booked around, one of `days`, for
 * new shifts from `start` to `end`. Shifts of the days before and after count where one of the
 * two runs past midnight into the other, as the service sees it.
 */
export function staffMarks(
  staffIds: readonly string[],
  days: readonly string[],
  start: string | null,
  end: string | null,
  shifts: readonly Shift[],
  absences: readonly Absence[],
): Map<string, StaffMark> {
  const wanted = new Set(staffIds);
  // Per person, each booked shift once, overlapping when it overlaps any of the new ones.
  const booked = new Map<string, Map<string, { shift: Shift; overlaps: boolean }>>();
  for (const day of days) {
    const fresh = span(day, start, end);
    for (const shift of shifts) {
      if (!shift.date) continue;
      const gap = dayNumber(day) - dayNumber(shift.date);
      if (Math.abs(gap) > 1) continue;
      const existing = span(shift.date, shift.start_time, shift.end_time);
      const overlaps = Boolean(fresh && existing && fresh.begin < existing.end && existing.begin < fresh.end);
      // The days around matter only for a night shift that reaches across midnight.
      if (gap !== 0 && !overlaps) continue;
      for (const person of shift.assigned_staff ?? []) {
        if (!wanted.has(person.id)) continue;
        const mine = booked.get(person.id) ?? new Map();
        booked.set(person.id, mine);
        mine.set(shift.id, { shift, overlaps: overlaps || Boolean(mine.get(shift.id)?.overlaps) });
      }
    }
  }
  const marks = new Map<string, StaffMark>();
  for (const id of staffIds) {
    const absentDays = days.filter((day) => isAbsent(absences, id, day));
    const shiftsOf = [...(booked.get(id)?.values() ?? [])];
    if (absentDays.length === 0 && shiftsOf.length === 0) continue;
    marks.set(id, {
      absentDays,
      overlapping: shiftsOf.filter((b) => b.overlaps).map((b) => booking(b.shift)),
      sameDay: shiftsOf.filter((b) => !b.overlaps).map((b) => booking(b.shift)),
    });
  }
  return marks;
}

/** Whether the service will turn down at least one of this person's assignments. */
export const willBeRefused = (mark: StaffMark | undefined) =>
  Boolean(mark && (mark.absentDays.length > 0 || mark.overlapping.length > 0));

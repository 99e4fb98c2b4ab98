// What the shift drawer shows, from one shift record.
import { format } from "date-fns";
import { formatTime } from "../../../core/format/fieldFormats";
import type { AvailableStaff, Shift } from "../api";
import { durationMinutes, netMinutes } from "../durations";
import { dayName } from "./dayNames";

const clock = (dateTime: string | null | undefined, time: string | null | undefined) =>
  dateTime && dateTime.length > 10 ? format(new Date(dateTime), "HH:mm") : time ? time.slice(0, 5) : "—";

export interface DrawerFigures {
  from: string;
  to: string;
  grossMinutes: number;
  breakMinutes: number;
  netMinutes: number;
  dayLabel: string;
}

/** Times, durations and the day of a shift, times and day as the interface's language writes them. */
export function drawerFigures(shift: Shift, locale: string): DrawerFigures {
  const shown = (time: string) => formatTime(time, locale) || time;
  const gross = durationMinutes(shift);
  const breakMinutes = Math.max(0, shift.break_minutes ?? 0);
  const day = shift.date ?? (shift.start && shift.start.length >= 10 ? shift.start.slice(0, 10) : undefined);
  return {
    from: shown(clock(shift.start, shift.start_time)),
    to: shown(clock(shift.end, shift.end_time)),
    grossMinutes: gross,
    breakMinutes,
    netMinutes: netMinutes(gross, breakMinutes),
    dayLabel: dayName(day, locale, "long"),
  };
}

/** Who could join the shift: everyone not on it yet, the free ones first, the service's order otherwise. */
export function candidatesFor(available: readonly AvailableStaff[] | undefined, shift: Shift): AvailableStaff[] {
  const on = new Set((shift.assigned_staff ?? []).map((a) => a.id));
  const rest = (available ?? []).filter((c) => !on.has(c.id));
  return [...rest.filter((c) => c.is_available), ...rest.filter((c) => !c.is_available)];
}

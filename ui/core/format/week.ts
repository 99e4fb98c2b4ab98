import { addDays, addWeeks, differenceInCalendarWeeks, format, getISOWeek, startOfWeek } from "date-fns";

export interface WeekView {
  offset: number;
  weekStart: Date;
  weekEnd: Date;
  weekNumber: number;
  weekLabel: string;
}

const monday = { weekStartsOn: 1 } as const;

/** The week `offset` weeks from the one containing `today`: Monday to Sunday, ISO number, "d.MM – d.MM.yy". */
export function weekAt(offset: number, today: Date = new Date()): WeekView {
  const weekStart = startOfWeek(addWeeks(today, offset), monday);
  const weekEnd = addDays(weekStart, 6);
  return {
    offset,
    weekStart,
    weekEnd,
    weekNumber: getISOWeek(weekStart),
    weekLabel: `${format(weekStart, "d.MM")} – ${format(weekEnd, "d.MM.yy")}`,
  };
}

/** Whole calendar weeks from the current week's Monday to the Monday of `date`. */
export function offsetOf(date: Date, today: Date = new Date()): number {
  return differenceInCalendarWeeks(date, today, monday);
}

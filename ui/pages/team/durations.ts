// The one duration rule of planned time, shared by the grid, the drawer, the creation dialog,
// the working-hours list and its exports: a shift whose end is not after its start ends on the
// next day (22:00–02:00 lasts 4 h, 18:00–18:00 lasts 24 h). Night work is never counted as zero.

const DAY_MINUTES = 1440;

/** Above this many minutes a shift exceeds the ten-hour limit of the Working Hours Act (§3). */
export const LONG_SHIFT_MINUTES = 600;

/** Minutes since midnight of "HH:MM" (seconds may follow); undefined when unreadable. */
export function minutesOfTime(time: string | null | undefined): number | undefined {
  const match = /^(\d{1,2}):(\d{2})(?::\d{2})?$/.exec(time ?? "");
  if (!match) return undefined;
  const hours = Number(match[1]);
  const minutes = Number(match[2]);
  if (hours > 23 || minutes > 59) return undefined;
  return hours * 60 + minutes;
}

/** Minutes from start to end on the wall clock; an end not after the start lies on the next day. */
export function shiftMinutes(start: string | null | undefined, end: string | null | undefined): number {
  const from = minutesOfTime(start);
  const to = minutesOfTime(end);
  if (from === undefined || to === undefined) return 0;
  return to > from ? to - from : to + DAY_MINUTES - from;
}

export interface TimedRecord {
  start_time?: string | null;
  end_time?: string | null;
  start?: string | null;
  end?: string | null;
}

const isDateTime = (value: string | null | undefined): value is string => (value?.length ?? 0) > 10;

/**
 * The planned length of a shift or working-time row: from its two times when both are readable,
 * else from its two date-times (whole minutes, never negative), else 0.
 */
export function durationMinutes(record: TimedRecord): number {
  if (minutesOfTime(record.start_time) !== undefined && minutesOfTime(record.end_time) !== undefined) {
    return shiftMinutes(record.start_time, record.end_time);
  }
  if (isDateTime(record.start) && isDateTime(record.end)) {
    const span = (new Date(record.end).getTime() - new Date(record.start).getTime()) / 60_000;
    return Number.isFinite(span) ? Math.max(0, Math.round(span)) : 0;
  }
  return 0;
}

/** Working time after the break, never below zero. */
export function netMinutes(gross: number, breakMinutes: number | null | undefined): number {
  return Math.max(0, gross - Math.max(0, breakMinutes ?? 0));
}

const two = (n: number) => String(n).padStart(2, "0");

/** Whole hours and the minutes left over, as a duration reads: 300 minutes are 5 h 0 min. */
export function hoursAndMinutes(minutes: number): { hours: number; mins: number } {
  const whole = Math.max(0, Math.round(minutes));
  return { hours: Math.floor(whole / 60), mins: whole % 60 };
}

/** The same with two-digit minutes, as a clock-like figure reads: 305 minutes are 5:05. */
export function hoursAndClockMinutes(minutes: number): { hours: number; mins: string } {
  const { hours, mins } = hoursAndMinutes(minutes);
  return { hours, mins: two(mins) };
}

/** "HH:MM" of a number of minutes; hours grow past 99 when they must (6,000 minutes give 100:00). */
export function hhmm(minutes: number): string {
  const whole = Math.max(0, Math.round(minutes));
  return `${two(Math.floor(whole / 60))}:${two(whole % 60)}`;
}

/** Decimal hours from the service (7.5) as whole minutes (450); undefined when not a number. */
export function minutesOfHours(hours: unknown): number | undefined {
  return typeof hours === "number" && Number.isFinite(hours) ? Math.round(hours * 60) : undefined;
}

// A table's state right now, from the day's reservations. Only confirmed reservations count;
// times are the venue's wall clock, compared as minutes so that "19:00 for 120 minutes" holds
// the table up to and including 21:00.
import type { Reservation } from "../records";

export type TableStatus = "free" | "occupied" | "reserved";

/** Minutes of a wall-clock "yyyy-MM-ddTHH:mm[:ss]" on one running scale; null when unreadable. */
export function wallMinutes(dateTime: string): number | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})/.exec(dateTime);
  if (!match) return null;
  const [, year, month, day, hour, minute] = match.map(Number) as [number, number, number, number, number, number];
  return Date.UTC(year, month - 1, day, hour, minute) / 60_000;
}

interface Span {
  reservation: Reservation;
  start: number;
  end: number;
}

const minutesPerDay = 24 * 60;

/** Confirmed spans of the table that reach into the day of `now` (earlier days' late bookings included). */
function confirmedSpans(reservations: readonly Reservation[], tableId: string, now: number): Span[] {
  const dayStart = now - (now % minutesPerDay);
  const spans: Span[] = [];
  for (const reservation of reservations) {
    if (reservation.table_id !== tableId || reservation.status !== "confirmed") continue;
    const start = wallMinutes(reservation.starts_at);
    if (start === null) continue;
    const end = start + Math.max(0, reservation.duration_minutes);
    if (end >= dayStart && start < dayStart + minutesPerDay) spans.push({ reservation, start, end });
  }
  return spans.sort((a, b) => a.start - b.start);
}

export interface TableDay {
  status: TableStatus;
  /** The earliest confirmed reservation whose span holds the present minute. */
  current: Reservation | undefined;
  /** Confirmed reservations that start later, in start order. */
  later: Reservation[];
  /** Whether the table has any confirmed reservation today. */
  any: boolean;
}

/** The table's status and reservations at `now` (wall-clock minutes, see `wallMinutes`). */
export function tableDay(reservations: readonly Reservation[], tableId: string, now: number): TableDay {
  const spans = confirmedSpans(reservations, tableId, now);
  const current = spans.find((span) => span.start <= now && now <= span.end)?.reservation;
  const later = spans.filter((span) => span.start > now).map((span) => span.reservation);
  const status: TableStatus = current ? "occupied" : later.length > 0 ? "reserved" : "free";
  return { status, current, later, any: spans.length > 0 };
}

export function statusCounts(statuses: readonly TableStatus[]): Record<TableStatus, number> {
  const counts: Record<TableStatus, number> = { free: 0, occupied: 0, reserved: 0 };
  for (const status of statuses) counts[status] += 1;
  return counts;
}

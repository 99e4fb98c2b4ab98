// Instants and the wall clock of a named time zone. The venue's zone decides what a clock
// time means, never the zone of the computer the interface happens to run on.

/** A wall-clock reading: the day "yyyy-MM-dd" and the time "HH:MM". */
export interface WallTime {
  day: string;
  time: string;
}

const formatters = new Map<string, Intl.DateTimeFormat>();

function partsFormatter(zone: string): Intl.DateTimeFormat {
  let formatter = formatters.get(zone);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat("en-US", {
      timeZone: zone,
      hourCycle: "h23",
      year: "numeric",
      month: "2-digit",
      day: "2-digit",
      hour: "2-digit",
      minute: "2-digit",
      second: "2-digit",
    });
    formatters.set(zone, formatter);
  }
  return formatter;
}

/** Whether the platform knows the zone name (an unknown name would silently mean another zone). */
export function isKnownZone(zone: unknown): zone is string {
  if (typeof zone !== "string" || zone === "") return false;
  try {
    partsFormatter(zone);
    return true;
  } catch {
    return false;
  }
}

function wallFields(instant: Date, zone: string) {
  const fields: Record<string, number> = {};
  for (const part of partsFormatter(zone).formatToParts(instant)) {
    if (part.type !== "literal") fields[part.type] = Number(part.value);
  }
  return fields as { year: number; month: number; day: number; hour: number; minute: number; second: number };
}

/** Milliseconds the zone's wall clock is ahead of UTC at an instant. */
function offsetAt(epoch: number, zone: string): number {
  const f = wallFields(new Date(epoch), zone);
  const wall = Date.UTC(f.year, f.month - 1, f.day, f.hour, f.minute, f.second);
  return wall - Math.floor(epoch / 1000) * 1000;
}

const two = (n: number) => String(n).padStart(2, "0");

/** The wall clock in `zone` at an instant. */
export function wallTimeAt(instant: Date, zone: string): WallTime {
  const f = wallFields(instant, zone);
  return { day: `${f.year}-${two(f.month)}-${two(f.day)}`, time: `${two(f.hour)}:${two(f.minute)}` };
}

/**
 * The instant a wall-clock reading in `zone` names. A reading the clock skips when it springs
 * forward lands after the gap (02:30 becomes 03:30); a reading it shows twice in the autumn is
 * taken at its second occurrence.
 */
export function instantOf(wall: WallTime, zone: string): Date {
  const [year, month, day] = wall.day.split("-").map(Number) as [number, number, number];
  const [hour, minute] = wall.time.split(":").map(Number) as [number, number];
  const asUtc = Date.UTC(year, month - 1, day, hour, minute);
  const first = asUtc - offsetAt(asUtc, zone);
  const second = asUtc - offsetAt(first, zone);
  return new Date(second);
}

/** An instant as the service writes one: "yyyy-MM-ddTHH:MM:SSZ". */
export function serviceInstant(instant: Date): string {
  return instant.toISOString().replace(/\.\d{3}Z$/, "Z");
}

/** Today's day in `zone`. */
export function todayIn(zone: string, now: Date = new Date()): string {
  return wallTimeAt(now, zone).day;
}

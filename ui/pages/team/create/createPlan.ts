// The creation dialog's rules: the days of a range, the dialog hours, the areas on offer, the
// staff ranking and the steps still to do, so that a retry after a partial failure creates only
// what is missing.
import { addDays, format, parseISO } from "date-fns";
import { ApiError } from "../../../core/api/ApiError";
import type { WorkArea } from "../../../core/data/records";
import type { NewShift, Shift, StaffMember } from "../api";
import { LONG_SHIFT_MINUTES, shiftMinutes } from "../durations";
import { areaOf, staffName } from "../schichtplan/grid";

export const breakCycle = [0, 30, 45] as const;

export const nextBreak = (minutes: number) => breakCycle[(breakCycle.indexOf(minutes as 0) + 1) % breakCycle.length]!;

/** Every day from first through last; just the first when the last lies before it. */
export function daysOfRange(first: string, last: string): string[] {
  if (last < first) return [first];
  const days: string[] = [];
  for (let day = parseISO(first); format(day, "yyyy-MM-dd") <= last; day = addDays(day, 1)) {
    days.push(format(day, "yyyy-MM-dd"));
  }
  return days;
}

/** The dialog's hours follow the one duration rule: 22:00–02:00 shows 4.0 h. */
export function dialogHours(start: string, end: string): number {
  return shiftMinutes(start, end) / 60;
}

export const isLongShift = (start: string, end: string) => shiftMinutes(start, end) > LONG_SHIFT_MINUTES;

/**
 * The areas to choose from: the venue's list in its order. While that list cannot be read, the
 * areas the staff list and the loaded shifts name stand in. An area the opening brought along
 * (a duplicated shift's) is always on offer.
 */
export function areaChoices(
  venueAreas: readonly WorkArea[] | undefined,
  staff: readonly StaffMember[],
  shifts: readonly Shift[],
  current: string,
): string[] {
  const known = venueAreas?.length
    ? venueAreas.map((a) => a.label)
    : [...staff.map((m) => m.arbeitsbereich ?? ""), ...shifts.map(areaOf)];
  const labels = [...new Set(known.map((a) => a.trim()).filter(Boolean))];
  return current && !labels.includes(current) ? [...labels, current] : labels;
}

export interface RankedMember {
  member: StaffMember;
  name: string;
  recommended: boolean;
}

/**
 * Members whose name contains the search text (any case), those of the chosen area first, the
 * service's order otherwise; the first two of the area are recommended. Inactive members are left
 * out: they cannot work a shift.
 */
export function rankStaff(staff: readonly StaffMember[], area: string, search: string): RankedMember[] {
  const needle = search.trim().toLowerCase();
  const scored = staff
    .filter((m) => m.is_active !== false)
    .map((member, index) => ({
      member,
      index,
      name: staffName(member) || "?",
      score: area && member.arbeitsbereich === area ? 3 : 0,
    }))
    .filter((m) => m.name.toLowerCase().includes(needle))
    .sort((a, b) => b.score - a.score || a.index - b.index);
  let recommended = 0;
  return scored.map(({ member, name, score }) => ({
    member,
    name,
    recommended: score > 0 && recommended++ < 2,
  }));
}

export interface CreationInput {
  area: string;
  start: string;
  end: string;
  /** The days to make a shift for, in order. */
  days: string[];
  required: number;
  breakMinutes: number;
  notes: string;
}

/** Equal for two attempts that would create the same shifts. */
export function creationSignature(input: CreationInput): string {
  return JSON.stringify([
    input.area,
    input.start,
    input.end,
    input.days,
    input.required,
    input.breakMinutes,
    input.notes.trim(),
  ]);
}

/** What earlier attempts with the same inputs achieved: the shift made per day, the assignments done. */
export interface CreationProgress {
  signature: string;
  /** Sent with every create of this attempt series, so a lost answer cannot make a second shift. */
  series: string;
  created: Record<string, string>;
  assigned: string[];
}

export const freshProgress = (signature: string, series: string): CreationProgress => ({
  signature,
  series,
  created: {},
  assigned: [],
});

export type CreationStep =
  { kind: "create"; day: string; body: NewShift } | { kind: "assign"; day: string; staffId: string };

export const assignmentKey = (shiftId: string, staffId: string) => `${shiftId}:${staffId}`;

/** The steps still to do, in order: every missing create first, then every missing assignment. */
export function pendingSteps(
  input: CreationInput,
  staffIds: readonly string[],
  progress: CreationProgress,
): CreationStep[] {
  const days = input.days;
  const notes = input.notes.trim();
  const steps: CreationStep[] = [];
  for (const day of days) {
    if (progress.created[day]) continue;
    steps.push({
      kind: "create",
      day,
      body: {
        shift_type: input.area,
        start_time: input.start,
        end_time: input.end,
        shift_date: day,
        required_count: Math.max(1, input.required),
        break_minutes: input.breakMinutes,
        ...(notes ? { notes } : {}),
        request_key: `${progress.series}:${day}`,
      },
    });
  }
  for (const day of days) {
    for (const staffId of staffIds) {
      const shiftId = progress.created[day];
      if (shiftId && progress.assigned.includes(assignmentKey(shiftId, staffId))) continue;
      steps.push({ kind: "assign", day, staffId });
    }
  }
  return steps;
}

/** An assignment the service turned down for this person and shift; the others go on. */
export interface AssignmentRefusal {
  day: string;
  staffId: string;
  error: ApiError;
}

/**
 * A refusal is the service's answer about this one person (absent, already booked, unknown): the
 * remaining assignments still make sense. Anything else (no right, no connection) ends the run.
 */
export const isAssignmentRefusal = (error: unknown): error is ApiError =>
  error instanceof ApiError && (error.status === 409 || error.status === 422);

/**
 * "Name – reason" for each refusal, with the day in front when shifts were made for several days.
 * The service's reason often starts with the person's name already; it is then not said twice.
 */
export function refusalList(
  refusals: readonly AssignmentRefusal[],
  nameOf: (staffId: string) => string,
  dayLabel: ((day: string) => string) | undefined,
): string {
  return refusals
    .map(({ day, staffId, error }) => {
      const name = nameOf(staffId);
      const reason = error.message.trim().replace(/\.$/, "");
      const item = reason.startsWith(name) ? reason : `${name} – ${reason}`;
      return dayLabel ? `${dayLabel(day)}: ${item}` : item;
    })
    .join("; ");
}

// What dropping a shift chip on a grid cell does: assign an open shift, hand a shift to another
// person, or move it to another day; or why not. The hover tint asks the same rule, so a red cell
// and the refusal that follows always agree. The service checks again (overlaps across midnight,
// rights) and has the last word.
import type { Absence, Shift } from "../api";
import { assignedIds, isAbsent, type DayBuckets } from "./grid";

/** Where a chip was picked up: a person's row (whose), or the open-shift row. */
export type DragSource = { kind: "staff-row"; staffId: string } | { kind: "open-row" };

export interface DropTarget {
  staffId: string;
  day: string;
}

export interface DropContext {
  buckets: DayBuckets;
  absences: readonly Absence[];
  nameOf: (staffId: string) => string;
}

export type DropRefusal =
  | { key: "schichtplan.conflictNamed" | "schichtplan.absentNamed"; params: { name: string } }
  | { key: "schichtplan.openShiftOtherDay" | "schichtplan.moveOrReassign"; params?: undefined };

export type DropOutcome =
  | { kind: "nothing" }
  | { kind: "refused"; refusal: DropRefusal }
  | { kind: "assign"; staffId: string }
  | { kind: "reassign"; from: string; to: string }
  | { kind: "move"; day: string };

const refused = (refusal: DropRefusal): DropOutcome => ({ kind: "refused", refusal });

/** Why a person cannot take a shift on a day: away, or already working another shift that day. */
function personRefusal(shift: Shift, staffId: string, day: string, ctx: DropContext): DropRefusal | undefined {
  const name = ctx.nameOf(staffId);
  if (isAbsent(ctx.absences, staffId, day)) return { key: "schichtplan.absentNamed", params: { name } };
  const busy = (ctx.buckets.get(day) ?? []).some((o) => o.id !== shift.id && assignedIds(o).includes(staffId));
  return busy ? { key: "schichtplan.conflictNamed", params: { name } } : undefined;
}

export function dropOutcome(shift: Shift, source: DragSource, target: DropTarget, ctx: DropContext): DropOutcome {
  const assigned = assignedIds(shift);
  const otherDay = target.day !== shift.date;

  if (source.kind === "open-row") {
    if (otherDay) return refused({ key: "schichtplan.openShiftOtherDay" });
    if (assigned.includes(target.staffId)) return { kind: "nothing" };
    const why = personRefusal(shift, target.staffId, target.day, ctx);
    return why ? refused(why) : { kind: "assign", staffId: target.staffId };
  }

  const otherPerson = target.staffId !== source.staffId;
  if (!otherDay && !otherPerson) return { kind: "nothing" };
  if (otherDay && otherPerson) return refused({ key: "schichtplan.moveOrReassign" });
  if (otherPerson) {
    if (assigned.includes(target.staffId)) return { kind: "nothing" };
    const why = personRefusal(shift, target.staffId, target.day, ctx);
    return why ? refused(why) : { kind: "reassign", from: source.staffId, to: target.staffId };
  }
  // Everybody on the shift goes with it to the new day, so each of them must be free there.
  for (const staffId of assigned) {
    const why = personRefusal(shift, staffId, target.day, ctx);
    if (why) return refused(why);
  }
  return { kind: "move", day: target.day };
}

import { useCallback } from "react";
import { showToast } from "../../../core/components/toasts";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useAssignShifts, useMoveShift, useReassignShift } from "../queries";
import { dayName } from "./dayNames";
import type { DropOutcome, DropRefusal } from "./drop";
import { ReassignFailed } from "./reassign";

const topic = "plan-notice";
/** Long enough to reach the undo button after reading the toast. */
const undoable = 8000;

/**
 * The plan's changes by drag: assigning open shifts, handing a shift to another person, moving it
 * to another day. Each says in a toast what happened or why not; a handover and a move can be
 * undone from their toast.
 */
export function usePlanMoves(nameOf: (staffId: string) => string) {
  const { t, locale } = useI18n();
  const move = useMoveShift();
  const reassignment = useReassignShift();
  const assignment = useAssignShifts();

  const warn = useCallback((text: string) => showToast(text, { tone: "warning", topic, duration: 6000 }), []);
  const refuse = useCallback(
    (refusal: DropRefusal) => warn(refusal.params ? t(refusal.key, refusal.params) : t(refusal.key)),
    [t, warn],
  );

  const moveTo = async (shift: Shift, day: string, isUndo = false) => {
    try {
      const moved = await move.mutateAsync({ id: shift.id, version: shift.version ?? 0, day });
      // A service that took the edit but not the day must not be reported as a move.
      if (moved.date !== day) return warn(t("schichtplan.moveNotApplied"));
      const back = shift.date;
      if (isUndo || !back) return showToast(t("schichtplan.undoDone"), { topic });
      showToast(t("schichtplan.movedToast", { day: dayName(day, locale, "short") }), {
        topic,
        duration: undoable,
        action: { label: t("schichtplan.undo"), run: () => void moveTo(moved, back, true) },
      });
    } catch (error) {
      warn(refusalMessage(error, t("schichtplan.moveFailed"), t));
    }
  };

  const handOver = async (shift: Shift, from: string, to: string, isUndo = false) => {
    try {
      await reassignment.mutateAsync({ id: shift.id, from, to });
      if (isUndo) return showToast(t("schichtplan.undoDone"), { topic });
      showToast(t("schichtplan.reassignedToast", { from: nameOf(from), to: nameOf(to) }), {
        topic,
        duration: undoable,
        action: { label: t("schichtplan.undo"), run: () => void handOver(shift, to, from, true) },
      });
    } catch (error) {
      if (!(error instanceof ReassignFailed)) return warn(refusalMessage(error, t("schichtplan.assignFailed"), t));
      const reason = refusalMessage(error.reason, t("schichtplan.assignFailed"), t);
      const key = error.restored ? "schichtplan.reassignRestored" : "schichtplan.reassignNotRestored";
      warn(t(key, { reason, name: nameOf(from) }));
    }
  };

  /** One person onto open shifts of that day (the dragged one, or the whole selection). */
  const assign = async (shifts: Shift[], staffId: string) => {
    const results = await assignment.mutateAsync({ shiftIds: shifts.map((s) => s.id), staffId });
    const failed = results.find((r): r is PromiseRejectedResult => r.status === "rejected");
    if (failed) warn(refusalMessage(failed.reason, t("schichtplan.assignFailed"), t));
    else showToast(t("schichtplan.assignedToast", { name: nameOf(staffId) }), { topic });
  };

  /** Carries out what the drop rule decided for the dragged shift; `group` are further selected open shifts. */
  const apply = (shift: Shift, outcome: DropOutcome, group: Shift[] = [shift]) => {
    switch (outcome.kind) {
      case "nothing":
        return;
      case "refused":
        return refuse(outcome.refusal);
      case "assign":
        return void assign(group, outcome.staffId).catch((error: unknown) =>
          warn(refusalMessage(error, t("schichtplan.assignFailed"), t)),
        );
      case "reassign":
        return void handOver(shift, outcome.from, outcome.to);
      case "move":
        return void moveTo(shift, outcome.day);
    }
  };

  return { apply, warn };
}

// What the dialog says beside its button after a run that did not save everything.
import { ApiError } from "../../../core/api/ApiError";
import type { TFunction } from "../../../core/i18n/keys";
import { refusalList } from "./createPlan";
import type { CreationOutcome } from "./useCreateShifts";

const placeholder = /^Fehler \d+$/;

export function creationMessage(
  outcome: CreationOutcome | null,
  t: TFunction,
  nameOf: (staffId: string) => string,
  dayLabel: (day: string) => string,
): string {
  if (!outcome || outcome.kind === "saved") return "";
  if (outcome.kind === "refused") {
    // With shifts on several days each refusal names its day.
    const list = refusalList(outcome.refusals, nameOf, outcome.created > 1 ? dayLabel : undefined);
    const count = outcome.refusals.length;
    return outcome.created > 1
      ? t("schichtplan.create.partialMany", { created: outcome.created, count, list })
      : t("schichtplan.create.partialOne", { count, list });
  }
  const { error, created } = outcome;
  if (error instanceof ApiError && error.status === 403) return t("api.forbidden");
  const detail = error instanceof ApiError && !placeholder.test(error.message) ? error.message : "";
  if (created > 0) {
    // Shifts exist already: the message must not say that nothing was made.
    const reason =
      detail ||
      (error instanceof ApiError
        ? t("common.errorWithStatus", { status: error.status })
        : t("schichtplan.create.noConnection"));
    return t("schichtplan.create.stopped", { created, reason: /[.!?]$/.test(reason) ? reason : `${reason}.` });
  }
  if (error instanceof ApiError) {
    return `${t("schichtplan.createFailedWithStatus", { status: error.status })}${detail ? ` ${detail}` : ""}`;
  }
  return t("schichtplan.createFailedGeneric");
}

// Why a handover in the drawer did not happen, and whether the first person is still on the shift.
import type { TFunction } from "../../../core/i18n/keys";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { ReassignFailed } from "./reassign";

const sentence = (text: string) => (/[.!?]$/.test(text.trim()) ? text.trim() : `${text.trim()}.`);

export function swapMessage(error: unknown, from: string, t: TFunction): string {
  if (error instanceof ReassignFailed) {
    const reason = sentence(refusalMessage(error.reason, t("schichtplan.assignFailed"), t));
    return error.restored
      ? t("schichtplan.drawer.swapRestored", { reason, from })
      : t("schichtplan.drawer.swapNotRestored", { reason, from });
  }
  // The first step was turned down: nothing changed.
  return refusalMessage(error, t("schichtplan.drawer.swapFailed"), t);
}

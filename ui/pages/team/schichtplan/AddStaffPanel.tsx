import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useAssignShift } from "../queries";
import { CandidateList } from "./CandidateList";

/** The picker of people free for the shift; each chosen one is assigned in turn. */
export function AddStaffPanel({ shift, onDone }: { shift: Shift; onDone: () => void }) {
  const { t } = useI18n();
  const [chosen, setChosen] = useState<string[]>([]);
  const [failure, setFailure] = useState("");
  const assign = useAssignShift();

  // Assignments go one after another; the confirmation comes only once every one has succeeded.
  const add = async () => {
    setFailure("");
    let done = 0;
    for (const id of chosen) {
      try {
        await assign.mutateAsync({ id: shift.id, staffId: id });
        done++;
      } catch (error) {
        setChosen(chosen.slice(done));
        setFailure(refusalMessage(error, t("schichtplan.assignFailed"), t));
        return;
      }
    }
    showToast(t("schichtplan.staffAddedToast", { count: done }));
    onDone();
  };

  return (
    <div className="flex flex-col gap-2 rounded-[var(--radius-md)] border border-[var(--border)] p-3">
      <h4 className="font-semibold">{t("schichtplan.chooseStaffTitle")}</h4>
      <CandidateList
        shift={shift}
        control="checkbox"
        isChosen={(id) => chosen.includes(id)}
        onPick={(id) => setChosen((list) => (list.includes(id) ? list.filter((x) => x !== id) : [...list, id]))}
        testId="available-staff"
      />
      <ActionRow error={failure}>
        <button type="button" className={buttonSecondary} onClick={onDone}>
          {t("common.cancel")}
        </button>
        <button
          type="button"
          className={buttonPrimary}
          disabled={chosen.length === 0 || assign.isPending}
          onClick={add}
          data-testid="add-staff-confirm"
        >
          {t("schichtplan.addButton")}
        </button>
      </ActionRow>
    </div>
  );
}

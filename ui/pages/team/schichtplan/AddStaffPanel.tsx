import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { Avatar } from "../../../core/components/Avatar";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { Spinner } from "../../../core/components/Spinner";
import { showToast } from "../../../core/components/toasts";
import { useAvailableStaff } from "../../../core/data/sharedQueries";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useAssignShift } from "../queries";
import { candidatesFor } from "./drawer";

/** The picker of people free for the shift; each chosen one is assigned in turn. */
export function AddStaffPanel({ shift, onDone }: { shift: Shift; onDone: () => void }) {
  const { t } = useI18n();
  const [chosen, setChosen] = useState<string[]>([]);
  const [failure, setFailure] = useState("");
  const available = useAvailableStaff(shift.id);
  const assign = useAssignShift();
  const candidates = candidatesFor(available.data, shift);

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
      {available.isLoading && <Spinner size={18} />}
      {available.error && (
        <ErrorState error={available.error} onRetry={() => void available.refetch()} variant="inline" />
      )}
      {available.isSuccess && candidates.length === 0 && (
        <p className="text-[var(--text-muted)]">{t("schichtplan.noAvailableStaff")}</p>
      )}
      <ul className="flex max-h-56 flex-col overflow-y-auto" data-testid="available-staff">
        {candidates.map((c) => (
          <li key={c.id}>
            <label className={`flex items-center gap-2 py-1 ${c.is_available ? "" : "opacity-50"}`} title={c.reason}>
              <input
                type="checkbox"
                disabled={!c.is_available}
                checked={chosen.includes(c.id)}
                onChange={() =>
                  setChosen((list) => (list.includes(c.id) ? list.filter((x) => x !== c.id) : [...list, c.id]))
                }
              />
              <Avatar name={c.name} size={22} />
              <span className="flex-1">{c.name}</span>
              {!c.is_available && c.reason && <span className="text-xs text-[var(--text-muted)]">{c.reason}</span>}
            </label>
          </li>
        ))}
      </ul>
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

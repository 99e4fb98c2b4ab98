import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { ActionRow } from "../../../core/components/ActionRow";
import { Avatar } from "../../../core/components/Avatar";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { Spinner } from "../../../core/components/Spinner";
import { showToast } from "../../../core/components/toasts";
import { useAvailableStaff } from "../../../core/data/sharedQueries";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useAssignShift } from "../queries";

export function DrawerStaff({ shift }: { shift: Shift }) {
  const { t } = useI18n();
  const [picking, setPicking] = useState(false);
  const [chosen, setChosen] = useState<string[]>([]);
  const [failure, setFailure] = useState("");
  const available = useAvailableStaff(picking ? shift.id : undefined);
  const assign = useAssignShift();
  const assigned = shift.assigned_staff ?? [];
  const candidates = (available.data ?? []).filter((c) => !assigned.some((a) => a.id === c.id));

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
        setFailure(errorToMessage(error, t("schichtplan.assignFailed"), t) ?? t("schichtplan.assignFailed"));
        return;
      }
    }
    showToast(t("schichtplan.staffAddedToast", { count: done }));
    setChosen([]);
    setPicking(false);
  };

  return (
    <div className="flex flex-col gap-3 text-sm">
      <p>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.assignedLabel")}</span>{" "}
        <strong data-testid="assigned-figure">
          {assigned.length}/{shift.required_count ?? 1}
        </strong>
      </p>
      {assigned.length === 0 ? (
        <p className="text-[var(--text-muted)]">{t("schichtplan.noStaffAssigned")}</p>
      ) : (
        <ul className="flex flex-col gap-2" data-testid="assigned-list">
          {assigned.map((person) => (
            <li key={person.id} className="flex items-center gap-2">
              <Avatar name={person.display_name ?? "?"} size={28} />
              <span className="flex-1 font-medium">{person.display_name}</span>
              <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs text-green-800">
                {t("schichtplan.assignedBadge")}
              </span>
            </li>
          ))}
        </ul>
      )}
      {!picking ? (
        <button
          type="button"
          className={`${buttonSecondary} self-start`}
          onClick={() => setPicking(true)}
          data-testid="add-staff"
        >
          {t("schichtplan.addStaffButton")}
        </button>
      ) : (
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
                <label
                  className={`flex items-center gap-2 py-1 ${c.is_available ? "" : "opacity-50"}`}
                  title={c.reason}
                >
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
            <button type="button" className={buttonSecondary} onClick={() => setPicking(false)}>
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
      )}
    </div>
  );
}

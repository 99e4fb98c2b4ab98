import { ArrowLeftRight, X } from "lucide-react";
import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { Avatar } from "../../../core/components/Avatar";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift, StaffRef } from "../api";
import { useUnassignShift } from "../queries";
import { AddStaffPanel } from "./AddStaffPanel";
import { SwapPanel } from "./SwapPanel";

interface Props {
  shift: Shift;
  readOnly: boolean;
  /** Opened from "Tauschen": the handover of the first person begins at once. */
  startSwap: boolean;
}

type Panel = { kind: "none" } | { kind: "add" } | { kind: "swap"; from: string };

export function DrawerStaff({ shift, readOnly, startSwap }: Props) {
  const { t } = useI18n();
  const assigned = shift.assigned_staff ?? [];
  const firstId = assigned[0]?.id;
  const [panel, setPanel] = useState<Panel>(
    startSwap && firstId ? { kind: "swap", from: firstId } : startSwap ? { kind: "add" } : { kind: "none" },
  );
  const [failure, setFailure] = useState("");
  const unassign = useUnassignShift();

  const remove = (person: StaffRef) => {
    setFailure("");
    const name = person.display_name ?? "?";
    unassign.mutate(
      { id: shift.id, staffId: person.id },
      {
        onSuccess: () => showToast(t("schichtplan.drawer.removedToast", { name })),
        onError: (error) => setFailure(refusalMessage(error, t("schichtplan.drawer.removeFailed"), t)),
      },
    );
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
          {assigned.map((person) => {
            const name = person.display_name ?? "?";
            return (
              <li key={person.id} className="flex items-center gap-2" data-testid="assigned-person">
                <Avatar name={name} size={28} />
                <span className="flex-1 font-medium">{name}</span>
                <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs text-green-800">
                  {t("schichtplan.assignedBadge")}
                </span>
                {!readOnly && (
                  <>
                    <button
                      type="button"
                      className="rounded p-1 text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
                      onClick={() => setPanel({ kind: "swap", from: person.id })}
                      aria-label={t("schichtplan.drawer.swapPerson", { name })}
                      title={t("schichtplan.drawer.swapPerson", { name })}
                      data-testid="swap-person"
                    >
                      <ArrowLeftRight size={16} />
                    </button>
                    <button
                      type="button"
                      className="rounded p-1 text-[var(--text-secondary)] hover:bg-red-50 hover:text-red-700"
                      onClick={() => remove(person)}
                      disabled={unassign.isPending}
                      aria-label={t("schichtplan.drawer.removePerson", { name })}
                      title={t("schichtplan.drawer.removePerson", { name })}
                      data-testid="remove-person"
                    >
                      <X size={16} />
                    </button>
                  </>
                )}
              </li>
            );
          })}
        </ul>
      )}
      {!readOnly && panel.kind === "none" && (
        <ActionRow error={failure}>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => {
              setFailure("");
              setPanel({ kind: "add" });
            }}
            data-testid="add-staff"
          >
            {t("schichtplan.addStaffButton")}
          </button>
        </ActionRow>
      )}
      {!readOnly && panel.kind === "add" && <AddStaffPanel shift={shift} onDone={() => setPanel({ kind: "none" })} />}
      {!readOnly && panel.kind === "swap" && (
        <SwapPanel key={panel.from} shift={shift} initialFrom={panel.from} onDone={() => setPanel({ kind: "none" })} />
      )}
    </div>
  );
}

import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { useAvailableStaff } from "../../../core/data/sharedQueries";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useReassignShift } from "../queries";
import { CandidateList } from "./CandidateList";
import { candidatesFor } from "./drawer";
import { swapMessage } from "./swapMessage";

interface Props {
  shift: Shift;
  /** Who gives the shift away at first; another person on the shift can be chosen. */
  initialFrom: string;
  onDone: () => void;
}

/** Hands the shift from one of its people to someone free for it. */
export function SwapPanel({ shift, initialFrom, onDone }: Props) {
  const { t } = useI18n();
  const assigned = shift.assigned_staff ?? [];
  const [from, setFrom] = useState(initialFrom);
  const [to, setTo] = useState<string | null>(null);
  const available = useAvailableStaff(shift.id);
  const reassign = useReassignShift();
  const candidates = candidatesFor(available.data, shift);
  const nameOf = (id: string) =>
    assigned.find((a) => a.id === id)?.display_name ?? candidates.find((c) => c.id === id)?.name ?? "?";

  const confirm = () => {
    if (!to) return;
    reassign.mutate(
      { id: shift.id, from, to },
      {
        onSuccess: () => {
          showToast(t("schichtplan.drawer.swappedToast", { from: nameOf(from), to: nameOf(to) }));
          onDone();
        },
      },
    );
  };
  const failure = reassign.error ? swapMessage(reassign.error, nameOf(from), t) : undefined;

  return (
    <section
      className="flex flex-col gap-3 rounded-[var(--radius-md)] border border-[var(--border)] p-3"
      data-testid="swap-panel"
    >
      <h4 className="font-semibold">{t("schichtplan.drawer.swapTitle")}</h4>
      <label className="flex flex-col gap-1">
        <span className="text-xs text-[var(--text-secondary)]">{t("schichtplan.drawer.swapGives")}</span>
        <select
          className={inputClass}
          value={from}
          onChange={(e) => {
            reassign.reset();
            setFrom(e.target.value);
          }}
          data-testid="swap-from"
        >
          {assigned.map((a) => (
            <option key={a.id} value={a.id}>
              {a.display_name ?? "?"}
            </option>
          ))}
        </select>
      </label>
      <div className="flex flex-col gap-1">
        <span className="text-xs text-[var(--text-secondary)]">{t("schichtplan.drawer.swapTakes")}</span>
        <CandidateList
          shift={shift}
          control="radio"
          isChosen={(id) => to === id}
          onPick={(id) => {
            reassign.reset();
            setTo(id);
          }}
          testId="swap-candidates"
        />
      </div>
      <ActionRow error={failure}>
        <button type="button" className={buttonSecondary} onClick={onDone}>
          {t("common.cancel")}
        </button>
        <button
          type="button"
          className={buttonPrimary}
          disabled={!to || reassign.isPending}
          onClick={confirm}
          data-testid="swap-confirm"
        >
          {t("schichtplan.swap")}
        </button>
      </ActionRow>
    </section>
  );
}

import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { Avatar } from "../../../core/components/Avatar";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { Spinner } from "../../../core/components/Spinner";
import { showToast } from "../../../core/components/toasts";
import { useAvailableStaff } from "../../../core/data/sharedQueries";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useReassignShift } from "../queries";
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
        {available.isLoading && <Spinner size={18} />}
        {available.error && (
          <ErrorState error={available.error} onRetry={() => void available.refetch()} variant="inline" />
        )}
        {available.isSuccess && candidates.length === 0 && (
          <p className="text-[var(--text-muted)]">{t("schichtplan.noAvailableStaff")}</p>
        )}
        <ul className="flex max-h-56 flex-col overflow-y-auto" data-testid="swap-candidates">
          {candidates.map((c) => (
            <li key={c.id}>
              <label className={`flex items-center gap-2 py-1 ${c.is_available ? "" : "opacity-50"}`}>
                <input
                  type="radio"
                  name="swap-to"
                  disabled={!c.is_available}
                  checked={to === c.id}
                  onChange={() => {
                    reassign.reset();
                    setTo(c.id);
                  }}
                />
                <Avatar name={c.name} size={22} />
                <span className="flex-1">{c.name}</span>
                {!c.is_available && c.reason && <span className="text-xs text-[var(--text-muted)]">{c.reason}</span>}
              </label>
            </li>
          ))}
        </ul>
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

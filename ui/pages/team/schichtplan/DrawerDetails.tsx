import { AlertTriangle } from "lucide-react";
import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { errorToMessage } from "../../../core/api/errorMessage";
import { ActionRow } from "../../../core/components/ActionRow";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { Field } from "../../../core/components/Field";
import { TimeField } from "../../../core/components/TimeField";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { LONG_SHIFT_MINUTES, hoursAndMinutes, shiftMinutes } from "../durations";
import { useUpdateShift } from "../queries";
import type { DrawerFigures } from "./drawer";
import { areaOf } from "./grid";

interface Props {
  shift: Shift;
  venueName: string;
  figures: DrawerFigures;
  readOnly: boolean;
}

interface Draft {
  /** "HH:MM"; null while the typed text cannot be read. */
  start: string | null;
  end: string | null;
  notes: string;
}

export function DrawerDetails({ shift, venueName, figures, readOnly }: Props) {
  const { t } = useI18n();
  const update = useUpdateShift();
  const [draft, setDraft] = useState<Draft | null>(null);

  const gross = draft ? shiftMinutes(draft.start, draft.end) : figures.grossMinutes;
  const net = Math.max(0, gross - figures.breakMinutes);

  const startEdit = () =>
    setDraft({
      start: (shift.start_time ?? "").slice(0, 5),
      end: (shift.end_time ?? "").slice(0, 5),
      notes: shift.notes ?? "",
    });
  const save = () => {
    if (!draft?.start || !draft.end) return;
    update.mutate(
      // The notes field opens with the saved notes, so what it holds is the whole new text.
      {
        id: shift.id,
        edit: { version: shift.version ?? 0, start_time: draft.start, end_time: draft.end, notes: draft.notes.trim() },
      },
      {
        onSuccess: () => {
          setDraft(null);
          showToast(t("schichtplan.savedToast"));
        },
      },
    );
  };
  const cancel = () => {
    update.reset();
    setDraft(null);
  };
  // On a conflict the typed values stay while the plan behind them shows what the other person saved.
  const failure = !update.error
    ? undefined
    : update.error instanceof ApiError && update.error.status === 409
      ? t("schichtplan.updateConflictToast")
      : (errorToMessage(update.error, t("common.saveFailed"), t) ?? t("common.saveFailed"));

  const row = "flex items-center justify-between gap-3 py-2 text-sm";
  return (
    <div className="flex flex-col">
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldArbeitsbereich")}</span>
        <span className="font-medium">{areaOf(shift) || "Sonstige"}</span>
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldStandort")}</span>
        <span className="font-medium">{venueName}</span>
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldVon")}</span>
        {draft ? (
          <TimeField
            value={draft.start}
            onChange={(start) => setDraft({ ...draft, start })}
            aria-label={t("schichtplan.fieldVon")}
            testId="edit-start"
          />
        ) : (
          <span className="font-medium">{figures.from}</span>
        )}
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldBis")}</span>
        {draft ? (
          <TimeField
            value={draft.end}
            onChange={(end) => setDraft({ ...draft, end })}
            aria-label={t("schichtplan.fieldBis")}
            testId="edit-end"
          />
        ) : (
          <span className="font-medium">{figures.to}</span>
        )}
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldPause")}</span>
        <span className="font-medium" data-testid="drawer-break">
          {t("schichtplan.breakMinutes", { minutes: figures.breakMinutes })}
        </span>
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldNetto")}</span>
        <span className="font-medium" data-testid="drawer-net">
          {t("schichtplan.durationValue", hoursAndMinutes(net))}
        </span>
      </div>
      {gross > LONG_SHIFT_MINUTES && (
        <p className="my-2 flex items-center gap-2 rounded-[var(--radius-sm)] bg-red-50 px-3 py-2 text-sm text-red-700">
          <AlertTriangle size={16} /> {t("schichtplan.overtimeWarning")}
        </p>
      )}
      <Field label={t("schichtplan.fieldNotizen")} className="mt-2">
        <textarea
          className={inputClass}
          rows={3}
          placeholder={t("schichtplan.notesPlaceholder")}
          readOnly={!draft}
          value={draft ? draft.notes : (shift.notes ?? "")}
          onChange={(e) => draft && setDraft({ ...draft, notes: e.target.value })}
          data-testid="drawer-notes"
        />
      </Field>
      {!readOnly && (
        <div className="mt-4">
          {draft ? (
            <ActionRow error={failure}>
              <button type="button" className={buttonSecondary} onClick={cancel}>
                {t("common.cancel")}
              </button>
              <button
                type="button"
                className={buttonPrimary}
                onClick={save}
                disabled={update.isPending || !draft.start || !draft.end}
                data-testid="drawer-save"
              >
                {update.isPending ? t("common.saving") : t("common.save")}
              </button>
            </ActionRow>
          ) : (
            <ActionRow>
              <button type="button" className={buttonSecondary} onClick={startEdit} data-testid="drawer-edit">
                {t("common.edit")}
              </button>
            </ActionRow>
          )}
        </div>
      )}
    </div>
  );
}

import { AlertTriangle } from "lucide-react";
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { errorToMessage } from "../../../core/api/errorMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { LONG_SHIFT_MINUTES, shiftMinutes } from "../durations";
import { buttonPrimary, buttonSecondary, inputClass, inputBase } from "../Overlay";
import { teamKeys, useUpdateShift } from "../queries";
import { hoursAndMinutes, type DrawerFigures } from "./drawer";
import { areaOf } from "./grid";

interface Props {
  shift: Shift;
  venueName: string;
  figures: DrawerFigures;
  onToast: (message: string) => void;
}

interface Draft {
  start: string;
  end: string;
  notes: string;
}

export function DrawerDetails({ shift, venueName, figures, onToast }: Props) {
  const { t } = useI18n();
  const update = useUpdateShift();
  const queryClient = useQueryClient();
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
    if (!draft) return;
    update.mutate(
      // The notes field opens with the saved notes, so what it holds is the whole new text.
      {
        id: shift.id,
        edit: { version: shift.version ?? 0, start_time: draft.start, end_time: draft.end, notes: draft.notes.trim() },
      },
      {
        onSuccess: () => {
          setDraft(null);
          onToast(t("schichtplan.savedToast"));
        },
        onError: (error) => {
          if (error instanceof ApiError && error.status === 409) {
            // The typed values stay; the plan behind them shows what the other person saved.
            void queryClient.invalidateQueries({ queryKey: teamKeys.shifts });
            onToast(t("schichtplan.updateConflictToast"));
          } else onToast(errorToMessage(error, t("common.saveFailed"), t) ?? t("common.saveFailed"));
        },
      },
    );
  };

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
          <input
            type="time"
            className={`${inputBase} w-32`}
            value={draft.start}
            onChange={(e) => setDraft({ ...draft, start: e.target.value })}
            data-testid="edit-start"
          />
        ) : (
          <span className="font-medium">{figures.from}</span>
        )}
      </div>
      <div className={row}>
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldBis")}</span>
        {draft ? (
          <input
            type="time"
            className={`${inputBase} w-32`}
            value={draft.end}
            onChange={(e) => setDraft({ ...draft, end: e.target.value })}
            data-testid="edit-end"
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
      <label className="mt-2 flex flex-col gap-1 text-sm">
        <span className="text-[var(--text-secondary)]">{t("schichtplan.fieldNotizen")}</span>
        <textarea
          className={inputClass}
          rows={3}
          placeholder={t("schichtplan.notesPlaceholder")}
          readOnly={!draft}
          value={draft ? draft.notes : (shift.notes ?? "")}
          onChange={(e) => draft && setDraft({ ...draft, notes: e.target.value })}
          data-testid="drawer-notes"
        />
      </label>
      <div className="mt-4 flex justify-end gap-2">
        {draft ? (
          <>
            <button type="button" className={buttonSecondary} onClick={() => setDraft(null)}>
              {t("common.cancel")}
            </button>
            <button
              type="button"
              className={buttonPrimary}
              onClick={save}
              disabled={update.isPending}
              data-testid="drawer-save"
            >
              {update.isPending ? t("common.saving") : t("common.save")}
            </button>
          </>
        ) : (
          <button type="button" className={buttonSecondary} onClick={startEdit} data-testid="drawer-edit">
            {t("common.edit")}
          </button>
        )}
      </div>
    </div>
  );
}

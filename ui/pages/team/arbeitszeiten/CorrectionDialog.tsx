import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry } from "../api";
import { Overlay, buttonPrimary, buttonSecondary, inputClass } from "../Overlay";
import { useCorrectEntry } from "../queries";
import { fromLocalInput, toLocalInput } from "./clockFormat";

/** A manager's direct correction: takes effect at once and releases the entry for payroll. */
export function CorrectionDialog({ entry, onClose }: { entry: ClockEntry; onClose: () => void }) {
  const { t } = useI18n();
  const correct = useCorrectEntry();
  const [clockIn, setClockIn] = useState(toLocalInput(entry.clock_in));
  const [clockOut, setClockOut] = useState(toLocalInput(entry.clock_out));
  const [reason, setReason] = useState("");
  const valid = Boolean(clockIn) && reason.trim() !== "" && (!clockOut || clockOut > clockIn);

  const apply = () =>
    correct.mutate(
      {
        id: entry.id,
        correction: {
          clock_in: fromLocalInput(clockIn),
          ...(clockOut ? { clock_out: fromLocalInput(clockOut) } : {}),
          reason: reason.trim(),
        },
      },
      { onSuccess: onClose },
    );

  const footer = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={!valid || correct.isPending}
        onClick={apply}
        data-testid="correction-apply"
      >
        {t("arbeitszeiten.stempeluhr.applyButton")}
      </button>
    </>
  );
  return (
    <Overlay
      title={t("arbeitszeiten.stempeluhr.correctTitle")}
      subtitle={t("arbeitszeiten.stempeluhr.correctDescription", { name: entry.staff_name ?? "—" })}
      onClose={onClose}
      footer={footer}
      width={480}
      testId="correction-dialog"
    >
      <div className="flex flex-col gap-3 text-sm">
        <label className="flex flex-col gap-1">
          {t("arbeitszeiten.stempeluhr.clockInLabel")}
          <input
            type="datetime-local"
            className={inputClass}
            value={clockIn}
            onChange={(e) => setClockIn(e.target.value)}
            data-testid="correction-in"
          />
        </label>
        <label className="flex flex-col gap-1">
          {t("arbeitszeiten.stempeluhr.clockOutLabel")}
          <input
            type="datetime-local"
            className={inputClass}
            value={clockOut}
            onChange={(e) => setClockOut(e.target.value)}
            data-testid="correction-out"
          />
        </label>
        <label className="flex flex-col gap-1">
          {t("arbeitszeiten.stempeluhr.reasonLabel")}
          <textarea
            className={inputClass}
            rows={2}
            placeholder={t("arbeitszeiten.stempeluhr.reasonPlaceholder")}
            value={reason}
            onChange={(e) => setReason(e.target.value)}
            data-testid="correction-reason"
          />
        </label>
        <p className="text-xs text-[var(--text-muted)]">{t("arbeitszeiten.stempeluhr.correctNote")}</p>
        {correct.error && (
          <p role="alert" className="text-red-700">
            {errorToMessage(correct.error, t("arbeitszeiten.stempeluhr.correctFailed"), t)}
          </p>
        )}
      </div>
    </Overlay>
  );
}

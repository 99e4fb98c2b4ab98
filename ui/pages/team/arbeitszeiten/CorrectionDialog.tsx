import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { DateTimeField } from "../../../core/components/DateTimeField";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry } from "../api";
import { useCorrectEntry } from "../queries";

/**
 * A manager's direct correction: takes effect at once and releases the entry for payroll. The
 * times are the venue's wall clock, whatever zone the computer is set to.
 */
export function CorrectionDialog({ entry, onClose }: { entry: ClockEntry; onClose: () => void }) {
  const { t } = useI18n();
  const zone = useVenueZone();
  const correct = useCorrectEntry();
  // Instants; null while a field holds text that cannot be read.
  const [clockIn, setClockIn] = useState<string | null>(entry.clock_in ?? "");
  const [clockOut, setClockOut] = useState<string | null>(entry.clock_out ?? "");
  const [reason, setReason] = useState("");
  const valid =
    Boolean(clockIn) &&
    clockOut !== null &&
    reason.trim() !== "" &&
    (!clockOut || new Date(clockOut).getTime() > new Date(clockIn!).getTime());

  const apply = () =>
    correct.mutate(
      {
        id: entry.id,
        correction: { clock_in: clockIn!, ...(clockOut ? { clock_out: clockOut } : {}), reason: reason.trim() },
      },
      { onSuccess: onClose },
    );

  const actions = (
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
    <Dialog
      title={t("arbeitszeiten.stempeluhr.correctTitle")}
      subtitle={t("arbeitszeiten.stempeluhr.correctDescription", { name: entry.staff_name ?? "—" })}
      onClose={onClose}
      actions={actions}
      error={correct.error ? errorToMessage(correct.error, t("arbeitszeiten.stempeluhr.correctFailed"), t) : undefined}
      width={480}
      testId="correction-dialog"
    >
      <div className="flex flex-col gap-3">
        <DateTimeField
          label={t("arbeitszeiten.stempeluhr.clockInLabel")}
          value={clockIn}
          onChange={setClockIn}
          zone={zone}
          testId="correction-in"
        />
        <DateTimeField
          label={t("arbeitszeiten.stempeluhr.clockOutLabel")}
          value={clockOut}
          onChange={setClockOut}
          zone={zone}
          testId="correction-out"
        />
        <Field label={t("arbeitszeiten.stempeluhr.reasonLabel")} hint={t("arbeitszeiten.stempeluhr.correctNote")}>
          <textarea
            className={inputClass}
            rows={2}
            placeholder={t("arbeitszeiten.stempeluhr.reasonPlaceholder")}
            value={reason}
            onChange={(e) => setReason(e.target.value)}
            data-testid="correction-reason"
          />
        </Field>
      </div>
    </Dialog>
  );
}

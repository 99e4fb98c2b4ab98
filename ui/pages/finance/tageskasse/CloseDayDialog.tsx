import { useState } from "react";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { formatDay } from "../../../core/format/fieldFormats";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { AmountInput } from "./AmountInput";
import { closingPreview } from "./tillForm";
import { useCloseDay } from "./tillQueries";
import type { DaySummary } from "./tillRecords";
import { tillMoney } from "./tillMoney";

/** Closes the day, with the counted drawer when there is one; the difference shows before it is final. */
export function CloseDayDialog({
  dayId,
  summary,
  onClose,
}: {
  dayId: string;
  summary: DaySummary;
  onClose: () => void;
}) {
  const { t, locale } = useI18n();
  const [count, setCount] = useState("");
  const close = useCloseDay();
  const k = summary.kassensturz;
  const preview = closingPreview(count, k.expected_drawer_cents, k.declared_cash_cents, k.discrepancy_cents);
  const actions = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={preview.unreadable || close.isPending}
        onClick={() => close.mutate({ id: dayId, counted: preview.counted }, { onSuccess: onClose })}
        data-testid="close-day-confirm"
      >
        {t("tageskasse.close")}
      </button>
    </>
  );
  return (
    <Dialog
      title={t("tageskasse.closeDay")}
      subtitle={t("tageskasse.businessDay", { date: formatDay(summary.business_date, locale) })}
      onClose={onClose}
      actions={actions}
      error={close.errorText || undefined}
      width={440}
      testId="close-day-dialog"
    >
      <div className="flex flex-col gap-3 text-sm">
        <Field label={`${t("tageskasse.countedDrawer")} ${t("tageskasse.optional")}`}>
          <AmountInput
            value={count}
            onChange={setCount}
            placeholder={t("tageskasse.countedPlaceholder")}
            testId="close-day-count"
            autoFocus
          />
        </Field>
        <div className="flex justify-between">
          <span>{t("tageskasse.expectedBalance")}</span>
          <span className="tabular-nums">{tillMoney(k.expected_drawer_cents)}</span>
        </div>
        <div className="flex justify-between">
          <span>{t(preview.counted === null ? "tageskasse.declaredFromReports" : "tageskasse.counted")}</span>
          <span className="tabular-nums">{tillMoney(preview.shownCents)}</span>
        </div>
        <div
          className={`flex justify-between font-bold ${preview.differenceCents === 0 ? "text-green-700" : "text-red-700"}`}
          data-testid="close-day-difference"
        >
          <span>{t("tageskasse.discrepancy")}</span>
          <span className="tabular-nums">{tillMoney(preview.differenceCents)}</span>
        </div>
        {preview.counted === null && (
          <p className="rounded-[var(--radius-sm)] bg-amber-50 p-2 text-amber-800">{t("tageskasse.noCountHint")}</p>
        )}
      </div>
    </Dialog>
  );
}

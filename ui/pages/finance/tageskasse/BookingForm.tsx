import { useState } from "react";
import { buttonPrimary, inputClass } from "../../../core/components/controlStyles";
import { Field } from "../../../core/components/Field";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { AmountInput } from "./AmountInput";
import {
  afterBooking,
  bookingOf,
  canBook,
  costCategories,
  emptyBooking,
  entryKinds,
  paidFromChoices,
  type BookingFields,
} from "./tillForm";
import { useBook } from "./tillQueries";
import { categoryKey, kindKey, paidFromKey } from "./labels";

/** Books a till movement or an external expense; the typed values stay until the service took them. */
export function BookingForm({ dayId }: { dayId: string }) {
  const { t } = useI18n();
  const [fields, setFields] = useState<BookingFields>(emptyBooking);
  const book = useBook();
  const set = (patch: Partial<BookingFields>) => setFields((f) => ({ ...f, ...patch }));
  const extern = fields.kind === "extern";
  const showCategory = extern || (fields.kind === "payout" && fields.countsAsCost);

  const submit = () => {
    const booking = bookingOf(fields, dayId);
    if (booking) book.mutate(booking, { onSuccess: () => setFields(afterBooking) });
  };
  const select = (
    value: string,
    onChange: (v: string) => void,
    options: readonly string[],
    label: (o: string) => MessageKey,
    testId: string,
  ) => (
    <select className={inputClass} value={value} onChange={(e) => onChange(e.target.value)} data-testid={testId}>
      {options.map((o) => (
        <option key={o} value={o}>
          {t(label(o))}
        </option>
      ))}
    </select>
  );

  return (
    <section
      className="flex flex-col gap-3 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
      data-testid="booking-form"
    >
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Field label={t("tageskasse.type")}>
          {select(fields.kind, (v) => set({ kind: v as BookingFields["kind"] }), entryKinds, kindKey, "booking-kind")}
        </Field>
        {extern && (
          <Field label={t("tageskasse.label")}>
            <input
              className={inputClass}
              placeholder={t("tageskasse.labelPlaceholder")}
              value={fields.label}
              onChange={(e) => set({ label: e.target.value })}
              data-testid="booking-label"
            />
          </Field>
        )}
        <Field label={t("tageskasse.amountEur")}>
          <AmountInput
            value={fields.amount}
            onChange={(amount) => set({ amount })}
            placeholder={t("tageskasse.amountPlaceholder")}
            testId="booking-amount"
          />
        </Field>
        {showCategory && (
          <Field label={t("tageskasse.category")}>
            {select(fields.category, (category) => set({ category }), costCategories, categoryKey, "booking-category")}
          </Field>
        )}
        {extern && (
          <Field label={t("tageskasse.paidFrom")}>
            {select(
              fields.paidFrom,
              (paidFrom) => set({ paidFrom }),
              paidFromChoices,
              paidFromKey,
              "booking-paid-from",
            )}
          </Field>
        )}
        <Field label={t("tageskasse.note")}>
          <input
            className={inputClass}
            value={fields.note}
            onChange={(e) => set({ note: e.target.value })}
            data-testid="booking-note"
          />
        </Field>
      </div>
      {fields.kind === "payout" && (
        <label className="flex items-center gap-2 text-sm">
          <input
            type="checkbox"
            checked={fields.countsAsCost}
            onChange={(e) => set({ countsAsCost: e.target.checked })}
          />
          {t("tageskasse.countsAsCost")}{" "}
          <span className="text-[var(--text-muted)]">{t("tageskasse.countsAsCostHint")}</span>
        </label>
      )}
      {extern && <p className="text-sm text-[var(--text-secondary)]">{t("tageskasse.externHint")}</p>}
      <div className="flex items-center gap-3">
        <button
          type="button"
          className={buttonPrimary}
          disabled={!canBook(fields) || book.isPending}
          onClick={submit}
          data-testid="booking-submit"
        >
          {t("tageskasse.book")}
        </button>
        {book.errorText && (
          <p role="alert" className="text-sm text-red-700" data-testid="booking-error">
            {book.errorText}
          </p>
        )}
      </div>
    </section>
  );
}

import { useState } from "react";
import { Dialog } from "../../../core/components/Dialog";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { today } from "../../../core/format/dates";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useCreateReservation } from "../queries";
import { BookingFields } from "./BookingFields";
import { ContactLookup } from "./ContactLookup";
import {
  bookingRequest,
  emptyBookingForm,
  formAfterBooking,
  formWithContact,
  missingFields,
  type BookingForm,
  type RequiredField,
} from "./newReservation";

interface Props {
  open: boolean;
  onClose: () => void;
  onCreated: (id: string, date: string) => void;
}

/**
 * A booking by telephone or in person. It stays mounted with the page, so the day, time and
 * salutation of the last booking are there for the next call.
 */
export function NewReservationDialog({ open, onClose, onCreated }: Props) {
  const { t } = useI18n();
  const [step, setStep] = useState<1 | 2>(1);
  const [form, setForm] = useState<BookingForm>(() => emptyBookingForm(today()));
  const [missing, setMissing] = useState<ReadonlySet<RequiredField>>(new Set());
  const [attempt, setAttempt] = useState(0);
  const creation = useCreateReservation();
  if (!open) return null;

  const reset = () => {
    setForm(formAfterBooking);
    setStep(1);
    setMissing(new Set());
    creation.reset();
  };
  const close = () => {
    reset();
    onClose();
  };
  const change = (patch: Partial<BookingForm>) => {
    setForm((current) => ({ ...current, ...patch }));
    if (missing.size) setMissing((marks) => new Set([...marks].filter((field) => !(field in patch))));
  };
  const submit = () => {
    const gaps = missingFields(form);
    setMissing(gaps);
    setAttempt((n) => n + 1);
    if (gaps.size) return;
    creation.mutate(bookingRequest(form), {
      onSuccess: ({ id }) => {
        const date = form.date;
        reset();
        onCreated(id, date);
        onClose();
      },
    });
  };

  const actions = (
    <>
      {step === 2 && (
        <button
          type="button"
          className="mr-auto text-sm text-[var(--text-secondary)] hover:underline"
          onClick={() => setStep(1)}
        >
          {t("buchungsWidget.back")}
        </button>
      )}
      <button type="button" className={buttonSecondary} onClick={close}>
        {t("common.cancel")}
      </button>
      {step === 2 && (
        <button
          type="button"
          className={buttonPrimary}
          disabled={creation.isPending}
          onClick={submit}
          data-testid="booking-submit"
        >
          {creation.isPending ? t("newReservationModal.submitting") : t("newReservationModal.submitButton")}
        </button>
      )}
    </>
  );
  return (
    <Dialog
      title={t("newReservationModal.title")}
      subtitle={t("newReservationModal.stepIndicator", { step })}
      onClose={close}
      actions={actions}
      error={creation.error ? creation.errorText : undefined}
      width={700}
      testId="new-reservation"
    >
      {step === 1 ? (
        <ContactLookup
          onChoose={(hit) => {
            setForm((current) => formWithContact(current, hit));
            setStep(2);
          }}
          onNew={() => setStep(2)}
        />
      ) : (
        <BookingFields form={form} onChange={change} missing={missing} attempt={attempt} />
      )}
    </Dialog>
  );
}

import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffRecord } from "../staffApi";
import { useCreateAbsence } from "../staffQueries";
import { recordedTypes } from "./absences";
import { fullName } from "./directory";

const typeLabels: Record<(typeof recordedTypes)[number], MessageKey> = {
  urlaub: "mitarbeiter.absenceVacation",
  krank: "mitarbeiter.absenceTypeSick",
  unbezahlt: "mitarbeiter.absenceTypeUnpaidLeave",
  sonderurlaub: "mitarbeiter.absenceSpecial",
  sonstiges: "mitarbeiter.absenceTypeOther",
};

/** Records an absence for this member; a failure keeps the dialog and what was typed. */
export function AbsenceDialog({ member, onClose }: { member: StaffRecord; onClose: () => void }) {
  const { t } = useI18n();
  const [type, setType] = useState<(typeof recordedTypes)[number]>("urlaub");
  const [from, setFrom] = useState<string | null>("");
  const [to, setTo] = useState<string | null>("");
  const [notes, setNotes] = useState("");
  const create = useCreateAbsence();
  const ready = Boolean(from) && Boolean(to);
  const submit = () => {
    if (!from || !to) return;
    create.mutate(
      { staff_id: member.id, type, start_date: from, end_date: to, ...(notes.trim() ? { notes: notes.trim() } : {}) },
      {
        onSuccess: () => {
          showToast(t("mitarbeiter.absenceLogged"));
          onClose();
        },
      },
    );
  };
  return (
    <Dialog
      title={t("mitarbeiter.addAbsence")}
      subtitle={fullName(member, t("mitarbeiter.unknownName"))}
      onClose={onClose}
      testId="absence-dialog"
      error={create.error ? errorToMessage(create.error, t("mitarbeiter.absenceLogFailed"), t) : undefined}
      actions={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="button" className={buttonPrimary} disabled={!ready || create.isPending} onClick={submit}>
            {t("mitarbeiter.absenceSubmit")}
          </button>
        </>
      }
    >
      <div className="flex flex-col gap-3">
        <Field label={t("mitarbeiter.absenceTypeLabel")}>
          <select className={inputClass} value={type} onChange={(e) => setType(e.target.value as typeof type)}>
            {recordedTypes.map((value) => (
              <option key={value} value={value}>
                {t(typeLabels[value])}
              </option>
            ))}
          </select>
        </Field>
        <div className="grid grid-cols-2 gap-3">
          <Field label={t("mitarbeiter.absenceFrom")}>
            <DateField
              value={from}
              onChange={setFrom}
              className="w-full"
              testId="absence-from"
              aria-label={t("mitarbeiter.absenceFrom")}
            />
          </Field>
          <Field label={t("mitarbeiter.absenceTo")}>
            <DateField
              value={to}
              onChange={setTo}
              min={from ?? undefined}
              className="w-full"
              testId="absence-to"
              aria-label={t("mitarbeiter.absenceTo")}
            />
          </Field>
        </div>
        <Field label={t("mitarbeiter.absenceNoteOptional")}>
          <textarea className={inputClass} rows={2} value={notes} onChange={(e) => setNotes(e.target.value)} />
        </Field>
      </div>
    </Dialog>
  );
}

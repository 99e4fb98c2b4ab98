import { useState } from "react";
import { DateField } from "../../../core/components/DateField";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffMember } from "../api";
import { absenceTypes, type AbsenceType } from "../availabilityApi";
import { useCreateAbsence } from "../availabilityQueries";
import { memberName } from "./grid";

const typeLabels: Record<AbsenceType, MessageKey> = {
  urlaub: "mitarbeiter.absenceVacation",
  krank: "mitarbeiter.absenceTypeSick",
  unbezahlt: "mitarbeiter.absenceTypeUnpaidLeave",
  sonderurlaub: "mitarbeiter.absenceSpecial",
  sonstiges: "mitarbeiter.absenceTypeOther",
};

interface Props {
  /** The people the caller may record an absence for. */
  members: readonly StaffMember[];
  initialStaffId?: string;
  initialDay: string;
  today: string;
  onClose: () => void;
}

/** Records an absence of one person over whole days. */
export function AbsenceDialog({ members, initialStaffId, initialDay, today, onClose }: Props) {
  const { t } = useI18n();
  const [staffId, setStaffId] = useState(initialStaffId ?? members[0]?.id ?? "");
  const [type, setType] = useState<AbsenceType>("urlaub");
  const [from, setFrom] = useState<string | null>(initialDay);
  const [to, setTo] = useState<string | null>(initialDay);
  const [notes, setNotes] = useState("");
  const create = useCreateAbsence();
  const rangeError = from && to && to < from ? t("availability.rangeInvalid") : undefined;
  const ready = Boolean(staffId && from && to && !rangeError);

  const submit = () => {
    if (!ready || !from || !to) return;
    create.mutate(
      { staff_id: staffId, type, start_date: from, end_date: to, ...(notes.trim() ? { notes: notes.trim() } : {}) },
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
      title={t("verfuegbarkeiten.addAbsence")}
      onClose={onClose}
      testId="absence-dialog"
      error={create.error ? create.errorText || t("mitarbeiter.absenceLogFailed") : undefined}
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
        <Field label={t("arbeitszeiten.colStaff")}>
          <select
            className={inputClass}
            value={staffId}
            onChange={(e) => setStaffId(e.target.value)}
            data-testid="absence-person"
          >
            {members.map((member) => (
              <option key={member.id} value={member.id}>
                {memberName(member, t("mitarbeiter.unknownName"))}
              </option>
            ))}
          </select>
        </Field>
        <Field label={t("mitarbeiter.absenceTypeLabel")}>
          <select
            className={inputClass}
            value={type}
            onChange={(e) => setType(e.target.value as AbsenceType)}
            data-testid="absence-type"
          >
            {absenceTypes.map((kind) => (
              <option key={kind} value={kind}>
                {t(typeLabels[kind])}
              </option>
            ))}
          </select>
        </Field>
        <div className="flex flex-wrap gap-3">
          <Field label={t("mitarbeiter.absenceFrom")}>
            <DateField value={from} onChange={setFrom} today={today} testId="absence-from" />
          </Field>
          <Field label={t("mitarbeiter.absenceTo")} error={rangeError}>
            <DateField value={to} onChange={setTo} today={today} testId="absence-to" />
          </Field>
        </div>
        <Field label={t("mitarbeiter.absenceNoteOptional")}>
          <textarea className={inputClass} rows={2} value={notes} onChange={(e) => setNotes(e.target.value)} />
        </Field>
      </div>
    </Dialog>
  );
}

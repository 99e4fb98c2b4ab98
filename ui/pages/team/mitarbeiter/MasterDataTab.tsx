import { useEffect, useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffProfile, StaffRecord } from "../staffApi";
import { useStaffProfile, useUpdateStaff, useWithdrawPhone } from "../staffQueries";
import { contractLabel } from "./labels";
import { numericDay } from "./profileDates";
import { changedFields, contractTypes, masterDataOf, type MasterData, type MasterDataField } from "./staffForm";
import { StatusSection } from "./StatusSection";

const sections: [MessageKey, [MasterDataField, MessageKey][]][] = [
  [
    "mitarbeiter.sectionPersonal",
    [
      ["first_name", "mitarbeiter.fieldFirstName"],
      ["last_name", "mitarbeiter.fieldLastName"],
      ["email", "mitarbeiter.fieldEmail"],
      ["phone", "mitarbeiter.fieldPhone"],
      ["date_of_birth", "mitarbeiter.fieldDateOfBirth"],
      ["gender", "mitarbeiter.fieldGender"],
      ["nationality", "mitarbeiter.fieldNationality"],
    ],
  ],
  [
    "mitarbeiter.sectionAddress",
    [
      ["address_street", "mitarbeiter.fieldStreet"],
      ["address_number", "mitarbeiter.fieldHouseNumber"],
      ["address_zip", "mitarbeiter.fieldZip"],
      ["address_city", "mitarbeiter.fieldCity"],
      ["address_country", "mitarbeiter.fieldCountry"],
    ],
  ],
  [
    "mitarbeiter.sectionEmployment",
    [
      ["start_date", "mitarbeiter.fieldStartDate"],
      ["contract_type", "mitarbeiter.fieldContractType"],
      ["arbeitsbereich", "mitarbeiter.fieldWorkArea"],
      ["hourly_rate", "mitarbeiter.fieldHourlyRate"],
      ["weekly_hours", "mitarbeiter.fieldWeeklyHours"],
    ],
  ],
  [
    "mitarbeiter.sectionTaxSocial",
    [
      ["tax_id", "mitarbeiter.fieldTaxId"],
      ["social_security_nr", "mitarbeiter.fieldSocialSecurityNr"],
      ["health_insurance", "mitarbeiter.fieldHealthInsurance"],
      ["health_insurance_name", "mitarbeiter.fieldHealthInsuranceName"],
    ],
  ],
];

const inputTypes: Partial<Record<MasterDataField, string>> = {
  email: "email",
  phone: "tel",
  hourly_rate: "number",
  weekly_hours: "number",
};

/** The master data from the management-only profile read; editing sends exactly what changed. */
export function MasterDataTab({ member }: { member: StaffRecord }) {
  const profile = useStaffProfile(member.id);
  if (profile.isLoading) return <div className="h-64 animate-pulse rounded bg-[var(--bg-card-hover)]" />;
  if (profile.error || !profile.data)
    return <ErrorState error={profile.error} onRetry={() => void profile.refetch()} retrying={profile.isFetching} />;
  return (
    <div className="flex flex-col gap-4">
      <MasterDataForm profile={profile.data} />
      <StatusSection member={member} />
    </div>
  );
}

function MasterDataForm({ profile }: { profile: StaffProfile }) {
  const { t, locale } = useI18n();
  const [editing, setEditing] = useState(false);
  const [values, setValues] = useState<MasterData>(() => masterDataOf(profile));
  const [invalid, setInvalid] = useState<MasterDataField | undefined>();
  const [phone, setPhone] = useState({ verified: profile.phone_verified, pending: profile.phone_pending });
  const [revealBank, setRevealBank] = useState(false);
  const update = useUpdateStaff(profile.id);
  const withdraw = useWithdrawPhone(profile.id);
  const original = masterDataOf(profile);
  const { fields } = changedFields(original, values);
  const changed = Object.keys(fields).length > 0 || changedFields(original, values).invalid !== undefined;

  useEffect(() => {
    if (!editing) setValues(masterDataOf(profile));
  }, [profile, editing]);

  const save = () => {
    const result = changedFields(original, values);
    setInvalid(result.invalid);
    if (result.invalid) return;
    update.mutate(result.fields, {
      onSuccess: (answer) => {
        const staged = "phone" in result.fields && answer.phone_pending;
        if (answer.phone_verified !== undefined || answer.phone_pending !== undefined)
          setPhone({ verified: answer.phone_verified, pending: answer.phone_pending });
        showToast(t(staged ? "mitarbeiter.phoneStagedToast" : "mitarbeiter.changesSaved"));
        setEditing(false);
      },
      onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.saveError"), t)!, { tone: "error" }),
    });
  };
  const withdrawPending = () =>
    withdraw.mutate(undefined, {
      onSuccess: () => {
        setPhone((p) => ({ ...p, pending: undefined }));
        showToast(t("mitarbeiter.phoneWithdrawn"));
      },
      onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.phoneWithdrawFailed"), t)!, { tone: "error" }),
    });

  const control = (field: MasterDataField) => {
    const common = {
      className: inputClass,
      disabled: !editing,
      "aria-invalid": invalid === field,
      value: values[field],
    };
    if (field === "date_of_birth" || field === "start_date")
      return editing ? (
        <DateField
          value={values[field]}
          onChange={(day) => day !== null && setValues({ ...values, [field]: day })}
          className="w-full"
        />
      ) : (
        <input {...common} readOnly value={values[field] ? numericDay(values[field], locale) : ""} />
      );
    if (field === "contract_type")
      return (
        <select {...common} onChange={(e) => setValues({ ...values, contract_type: e.target.value })}>
          <option value="" />
          {contractTypes.map((type) => (
            <option key={type} value={type}>
              {contractLabel(type, t)}
            </option>
          ))}
        </select>
      );
    return (
      <input
        {...common}
        type={inputTypes[field] ?? "text"}
        step={field === "hourly_rate" ? "0.01" : undefined}
        placeholder={field === "address_country" ? "Deutschland" : undefined}
        onChange={(e) => setValues({ ...values, [field]: e.target.value })}
      />
    );
  };

  const bank: [MessageKey, string | undefined, string][] = [
    ["mitarbeiter.fieldIban", profile.iban, "DE** **** **** **** **** **"],
    ["mitarbeiter.fieldBic", profile.bic, "****"],
    ["mitarbeiter.fieldBank", profile.bank_name, "••••••"],
  ];

  return (
    <div className="flex flex-col gap-4" data-testid="master-data">
      {sections.map(([title, list]) => (
        <section key={title}>
          <h3 className="mb-2 text-sm font-semibold">{t(title)}</h3>
          <div className="grid grid-cols-2 gap-3">
            {list.map(([field, label]) => (
              <label key={field} className="flex flex-col gap-1 text-sm">
                <span className="text-[var(--text-secondary)]">{t(label)}</span>
                {control(field)}
                {invalid === field && (
                  <span className="text-xs text-[var(--status-danger)]">{t("staff.invalidNumber")}</span>
                )}
                {field === "phone" && phone.verified && (
                  <span className="text-xs text-[var(--status-success)]">{t("mitarbeiter.phoneVerified")}</span>
                )}
                {field === "phone" && phone.pending && (
                  <span className="flex flex-wrap items-center gap-2 text-xs text-[var(--status-warning)]">
                    {t("mitarbeiter.phonePending", { number: phone.pending })}
                    <button type="button" className="underline" disabled={withdraw.isPending} onClick={withdrawPending}>
                      {t("mitarbeiter.phoneWithdraw")}
                    </button>
                  </span>
                )}
              </label>
            ))}
          </div>
        </section>
      ))}
      <section>
        <h3 className="mb-2 flex items-center justify-between text-sm font-semibold">
          {t("mitarbeiter.sectionBank")}
          <button
            type="button"
            className="text-xs font-medium text-[var(--coral)]"
            onClick={() => setRevealBank(!revealBank)}
          >
            {revealBank ? t("mitarbeiter.hideBankDetails") : t("mitarbeiter.revealBankDetails")}
          </button>
        </h3>
        <dl className="grid grid-cols-3 gap-3 text-sm">
          {bank.map(([label, value, mask]) => (
            <div key={label}>
              <dt className="text-[var(--text-secondary)]">{t(label)}</dt>
              <dd className="font-mono">{value ? (revealBank ? value : mask) : ""}</dd>
            </div>
          ))}
        </dl>
      </section>
      <div className="flex justify-end gap-2">
        {editing ? (
          <>
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => {
                setEditing(false);
                setInvalid(undefined);
                setValues(masterDataOf(profile));
              }}
            >
              {t("common.cancel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={!changed || update.isPending} onClick={save}>
              {t("common.save")}
            </button>
          </>
        ) : (
          <button type="button" className={buttonSecondary} onClick={() => setEditing(true)}>
            {t("common.edit")}
          </button>
        )}
      </div>
      {update.error && (
        <p role="alert" className="text-sm text-[var(--status-danger)]">
          {errorToMessage(update.error, t("mitarbeiter.saveError"), t)}
        </p>
      )}
    </div>
  );
}

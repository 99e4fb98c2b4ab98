import { Eye, EyeOff } from "lucide-react";
import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { useAuth } from "../../../core/session/AuthProvider";
import { InviteQr } from "../einladungen/InviteQr";
import { formatExpiry } from "../einladungen/formatExpiry";
import { invitePayload, type CreatedInvite } from "../invitesApi";
import { useCreateInvite } from "../invitesQueries";
import { useCreateStaff } from "../staffQueries";
import { contractLabel, staffRoleLabel } from "./labels";
import {
  contractTypes,
  createRequest,
  creatableRoles,
  emptyCreateForm,
  invitableRoles,
  validateCreate,
  workAreas,
  type CreateErrors,
  type CreateForm,
} from "./staffForm";

type Tab = "email" | "sms" | "link" | "none" | "import";
const tabs: [Tab, MessageKey][] = [
  ["email", "mitarbeiter.addStaffTabEmail"],
  ["sms", "mitarbeiter.addStaffTabSms"],
  ["link", "mitarbeiter.addStaffTabLink"],
  ["none", "mitarbeiter.addStaffTabNone"],
  ["import", "mitarbeiter.addStaffTabImport"],
];
const comingSoon: Partial<Record<Tab, MessageKey>> = {
  email: "mitarbeiter.addStaffEmailInPrep",
  sms: "mitarbeiter.addStaffSmsInPrep",
  import: "mitarbeiter.addStaffImportInPrep",
};
const areaKeys: Record<string, MessageKey> = {
  Theke: "mitarbeiter.addStaffAreaBar",
  Service: "mitarbeiter.addStaffAreaService",
  Kasse: "mitarbeiter.addStaffAreaCashier",
  Garderobe: "mitarbeiter.addStaffAreaCoatCheck",
  Backoffice: "mitarbeiter.addStaffAreaBackoffice",
};

/** Adds a member directly, or makes an invitation code for them. Closing forgets everything typed. */
export function CreateStaffDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const [tab, setTab] = useState<Tab>("none");
  return (
    <Dialog title={t("cta.addStaff")} onClose={onClose} width={600} testId="create-staff-dialog">
      <nav className="mb-4 flex flex-wrap gap-1 border-b border-[var(--border)]" role="tablist">
        {tabs.map(([id, key]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={`border-b-2 px-3 py-2 text-sm font-medium ${tab === id ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
            onClick={() => setTab(id)}
          >
            {t(key)}
          </button>
        ))}
      </nav>
      {tab === "none" && <DirectForm onClose={onClose} />}
      {tab === "link" && <InviteForm />}
      {comingSoon[tab] && (
        <div className="py-8 text-center">
          <p className="font-semibold">{t("einstellungen.comingSoon")}</p>
          <p className="text-sm text-[var(--text-secondary)]">{t(comingSoon[tab])}</p>
        </div>
      )}
    </Dialog>
  );
}

function DirectForm({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const { staff } = useAuth();
  const [form, setForm] = useState<CreateForm>(emptyCreateForm);
  const [errors, setErrors] = useState<CreateErrors>({});
  const [showPin, setShowPin] = useState(false);
  const create = useCreateStaff();
  const set = (patch: Partial<CreateForm>) => setForm((f) => ({ ...f, ...patch }));
  const message = (error: CreateErrors[keyof CreateErrors]) =>
    error === "required" ? t("common.requiredField") : error === "pattern" ? t("staff.pinPattern") : undefined;

  const submit = () => {
    const found = validateCreate(form);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    create.mutate(createRequest(form), { onSuccess: onClose });
  };

  return (
    <form
      className="flex flex-col gap-4"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <h3 className="text-sm font-semibold">{t("mitarbeiter.addStaffSectionPersonnel")}</h3>
      <div className="grid grid-cols-2 gap-3">
        <Field label={t("mitarbeiter.addStaffFirstNameLabel")} error={message(errors.firstName)}>
          <input
            className={inputClass}
            placeholder={t("mitarbeiter.addStaffFirstNamePlaceholder")}
            value={form.firstName}
            onChange={(e) => set({ firstName: e.target.value })}
          />
        </Field>
        <Field label={t("mitarbeiter.addStaffLastNameLabel")} error={message(errors.lastName)}>
          <input
            className={inputClass}
            placeholder={t("mitarbeiter.addStaffLastNamePlaceholder")}
            value={form.lastName}
            onChange={(e) => set({ lastName: e.target.value })}
          />
        </Field>
      </div>
      <Field label={t("staff.pinLabel")} error={message(errors.pin)}>
        <span className="relative">
          <input
            className={`${inputClass} pr-9`}
            type={showPin ? "text" : "password"}
            inputMode="numeric"
            autoComplete="new-password"
            placeholder={t("staff.pinPlaceholder")}
            value={form.pin}
            onChange={(e) => set({ pin: e.target.value })}
          />
          <button
            type="button"
            className="absolute right-2 top-1/2 -translate-y-1/2 text-[var(--text-secondary)]"
            aria-label={showPin ? t("staff.hidePin") : t("staff.showPin")}
            onClick={() => setShowPin(!showPin)}
          >
            {showPin ? <EyeOff size={16} /> : <Eye size={16} />}
          </button>
        </span>
      </Field>
      <Field label={t("mitarbeiter.addStaffPhoneLabel")} hint={t("mitarbeiter.addStaffPhoneHint")}>
        <input
          className={inputClass}
          type="tel"
          placeholder={t("mitarbeiter.addStaffPhonePlaceholder")}
          value={form.phone}
          onChange={(e) => set({ phone: e.target.value })}
        />
      </Field>
      <div className="grid grid-cols-2 gap-3">
        <Field label={t("mitarbeiter.fieldStartDate")}>
          <DateField value={form.startDate} onChange={(day) => set({ startDate: day ?? "" })} className="w-full" />
        </Field>
        <Field label={t("mitarbeiter.employmentType")}>
          <select
            className={inputClass}
            value={form.employmentType}
            onChange={(e) => set({ employmentType: e.target.value })}
          >
            {contractTypes.map((type) => (
              <option key={type} value={type}>
                {contractLabel(type, t)}
              </option>
            ))}
          </select>
        </Field>
      </div>
      <Field label={t("mitarbeiter.addStaffTaetigkeitLabel")}>
        <input
          className={inputClass}
          placeholder={t("mitarbeiter.addStaffTaetigkeitPlaceholder")}
          value={form.activity}
          onChange={(e) => set({ activity: e.target.value })}
        />
      </Field>
      <fieldset className="flex flex-col gap-2">
        <legend className="mb-1 text-sm font-semibold">{t("mitarbeiter.addStaffSectionWorkAreas")}</legend>
        <span className="text-sm text-[var(--text-secondary)]">{t("mitarbeiter.addStaffAssignWorkArea")}</span>
        <div className="flex flex-wrap gap-3">
          {workAreas.map((area) => (
            <label key={area} className="flex items-center gap-1.5 text-sm">
              <input type="radio" name="area" checked={form.area === area} onChange={() => set({ area })} />
              {t(areaKeys[area]!)}
            </label>
          ))}
        </div>
      </fieldset>
      <Field label={t("mitarbeiter.addStaffRoleLabel")}>
        <select className={inputClass} value={form.role} onChange={(e) => set({ role: e.target.value })}>
          {creatableRoles(staff?.role).map((role) => (
            <option key={role} value={role}>
              {staffRoleLabel(role, t)}
            </option>
          ))}
        </select>
      </Field>
      {create.error && (
        <p role="alert" className="text-sm text-[var(--status-danger)]">
          {errorToMessage(create.error, t("mitarbeiter.addStaffGenericError"), t)}
        </p>
      )}
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="submit" className={buttonPrimary} disabled={create.isPending}>
          {create.isPending ? t("mitarbeiter.addStaffSubmitting") : t("mitarbeiter.addStaffSubmit")}
        </button>
      </div>
    </form>
  );
}

function InviteForm() {
  const { t } = useI18n();
  const { staff } = useAuth();
  const clock = useVenueClock();
  const roles = invitableRoles(staff?.role);
  const [role, setRole] = useState<(typeof roles)[number]>("staff");
  const [invite, setInvite] = useState<CreatedInvite | null>(null);
  const [copied, setCopied] = useState(false);
  const create = useCreateInvite();

  const copy = async (text: string) => {
    await navigator.clipboard.writeText(text);
    setCopied(true);
    setTimeout(() => setCopied(false), 2000);
  };

  return (
    <div className="flex flex-col gap-4">
      <h3 className="text-sm font-semibold">{t("mitarbeiter.addStaffLinkHeading")}</h3>
      <Field label={t("mitarbeiter.addStaffRoleLabel")}>
        <select
          className={inputClass}
          value={role}
          onChange={(e) => setRole(e.target.value as typeof role)}
          disabled={invite !== null}
        >
          {roles.map((r) => (
            <option key={r} value={r}>
              {staffRoleLabel(r, t)}
            </option>
          ))}
        </select>
      </Field>
      {invite ? (
        <div className="flex flex-col items-center gap-3" data-testid="invite-result">
          <InviteQr code={invite.code} venueCode={invite.venue_code} />
          <code className="w-full break-all rounded-[var(--radius-sm)] bg-[var(--bg-card-hover)] px-3 py-2 font-mono text-sm">
            {invitePayload(invite.code, invite.venue_code)}
          </code>
          <p className="text-sm text-[var(--text-secondary)]">
            {t("mitarbeiter.addStaffLinkExpiry", { date: formatExpiry(invite.expires_at, clock) })}
          </p>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => void copy(invitePayload(invite.code, invite.venue_code))}
          >
            {copied ? t("mitarbeiter.addStaffCopied") : t("mitarbeiter.addStaffCopyCode")}
          </button>
        </div>
      ) : (
        <button
          type="button"
          className={buttonPrimary}
          disabled={create.isPending}
          onClick={() => create.mutate(role, { onSuccess: setInvite })}
        >
          {create.isPending ? t("mitarbeiter.addStaffCreatingCode") : t("mitarbeiter.addStaffCreateCode")}
        </button>
      )}
      {create.error && (
        <p role="alert" className="text-sm text-[var(--status-danger)]">
          {errorToMessage(create.error, t("mitarbeiter.addStaffInviteError"), t)}
        </p>
      )}
    </div>
  );
}

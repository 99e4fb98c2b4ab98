import { Eye, EyeOff, Loader2 } from "lucide-react";
import { useState, type ReactNode } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { Avatar } from "../../../core/components/Avatar";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { useAbsencesOfStaff, useShiftsOfStaff } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import type { StaffRecord } from "../staffApi";
import { useGrantRole, useGrantWarenAccess, useStaffProfile, useTrainingOf } from "../staffQueries";
import { vacationUsed } from "./absences";
import { contractOf, fullName } from "./directory";
import { contractLabel, roleBadgeClass, staffRoleLabel } from "./labels";
import { canGrantRoles, roleIsLocked } from "./staffForm";
import { shiftHours } from "./payrollTab";
import { TrainingList } from "./TrainingList";
import { longDay, weekOf } from "./profileDates";

const card = "rounded-[var(--radius-md)] border border-[var(--border)] p-4";
const sectionTitle = "mb-2 text-sm font-semibold";

export function OverviewTab({ member, onAbsence }: { member: StaffRecord; onAbsence: () => void }) {
  const { t, locale } = useI18n();
  const { staff } = useAuth();
  const today = todayIn(useVenueZone());
  const shifts = useShiftsOfStaff(member.id);
  const absences = useAbsencesOfStaff(member.id, Number(today.slice(0, 4)));
  const name = fullName(member, t("mitarbeiter.unknownName"));

  const week = weekOf(today);
  const loaded = shifts.data ?? [];
  const hoursThisWeek =
    member.hours_this_week ??
    loaded.filter((s) => s.date && s.date >= week.from && s.date <= week.to).reduce((sum, s) => sum + shiftHours(s), 0);
  const next = loaded
    .filter((s) => s.date && s.date >= today)
    .sort((a, b) => (a.date! < b.date! ? -1 : 1))
    .slice(0, 3);

  return (
    <div className="flex flex-col gap-4">
      <div className={`${card} flex items-center gap-3`}>
        <Avatar name={name} size={48} />
        <div className="min-w-0">
          <p className="font-semibold">{name}</p>
          <p className="flex flex-wrap gap-2 text-sm text-[var(--text-secondary)]">
            {member.arbeitsbereich && (
              <span className="rounded-full bg-[var(--status-neutral-bg)] px-2 text-xs">{member.arbeitsbereich}</span>
            )}
            <span>{contractLabel(contractOf(member), t)}</span>
          </p>
          {member.start_date && (
            <p className="text-xs text-[var(--text-muted)]">
              {t("mitarbeiter.employeeSince", { date: longDay(member.start_date, locale) })}
            </p>
          )}
        </div>
      </div>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={buttonSecondary} onClick={() => showToast(t("mitarbeiter.planShiftToast"))}>
          {t("mitarbeiter.planShift")}
        </button>
        <button type="button" className={buttonSecondary} onClick={onAbsence}>
          {t("mitarbeiter.tabAbsence")}
        </button>
        <button type="button" className={buttonSecondary} onClick={() => showToast(t("mitarbeiter.pinResetToast"))}>
          {t("mitarbeiter.pinReset")}
        </button>
      </div>
      {canGrantRoles(staff?.role) && <RoleGrant member={member} />}
      <WarenAccess member={member} />
      <div className="grid grid-cols-3 gap-2">
        <Figure
          label={t("mitarbeiter.statThisWeek")}
          value={t("mitarbeiter.hoursValue", {
            hours: hoursThisWeek.toLocaleString(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }),
          })}
        />
        <Figure label={t("mitarbeiter.statTotal")} value={t("mitarbeiter.shiftsValue", { count: loaded.length })} />
        <Figure
          label={t("mitarbeiter.absenceVacation")}
          value={t("mitarbeiter.vacationDaysValue", {
            used: vacationUsed(absences.data ?? []),
            total: member.vacation_days ?? "—",
          })}
          testId="vacation-figure"
        />
      </div>
      <Contact member={member} />
      <section className={card}>
        <h3 className={sectionTitle}>{t("mitarbeiter.nextShifts")}</h3>
        {shifts.isLoading ? (
          <div className="h-8 animate-pulse rounded bg-[var(--bg-card-hover)]" />
        ) : next.length === 0 ? (
          <p className="text-sm text-[var(--text-muted)]">{t("mitarbeiter.noPlannedShifts")}</p>
        ) : (
          <ul className="flex flex-col gap-1 text-sm">
            {next.map((s) => (
              <li key={s.id} className="flex flex-wrap items-center gap-2">
                <span className="font-medium">{longDay(s.date!, locale, true)}</span>
                {s.start_time && s.end_time && <span>{`${s.start_time} – ${s.end_time}`}</span>}
                {s.arbeitsbereich && (
                  <span className="rounded-full bg-[var(--status-neutral-bg)] px-2 text-xs">{s.arbeitsbereich}</span>
                )}
              </li>
            ))}
          </ul>
        )}
      </section>
      <TrainingSection id={member.id} />
    </div>
  );
}

function Figure({ label, value, testId }: { label: string; value: ReactNode; testId?: string }) {
  return (
    <div className="rounded-[var(--radius-sm)] bg-[var(--bg-card-hover)] p-3" data-testid={testId}>
      <p className="text-xs text-[var(--text-secondary)]">{label}</p>
      <p className="font-semibold">{value}</p>
    </div>
  );
}

function TrainingSection({ id }: { id: string }) {
  const { t } = useI18n();
  const training = useTrainingOf(id);
  if (!training.isLoading && !training.error && (training.data ?? []).length === 0) return null;
  return (
    <section className={card}>
      <h3 className={sectionTitle}>{t("mitarbeiter.trainingTitle")}</h3>
      <TrainingList query={training} />
    </section>
  );
}

/** The IBAN from the management-only profile read, masked until the eye is pressed. */
function Contact({ member }: { member: StaffRecord }) {
  const { t } = useI18n();
  const profile = useStaffProfile(member.id);
  const [reveal, setReveal] = useState(false);
  const iban = profile.data?.iban;
  return (
    <section className={card}>
      <h3 className={sectionTitle}>{t("mitarbeiter.contact")}</h3>
      {!member.phone && !member.email ? (
        <p className="text-sm text-[var(--text-muted)]">{t("mitarbeiter.noContactData")}</p>
      ) : (
        <ul className="flex flex-col gap-1 text-sm">
          {member.phone && (
            <li>
              <a className="text-[var(--coral)]" href={`tel:${member.phone}`}>
                {member.phone}
              </a>
            </li>
          )}
          {member.email && (
            <li>
              <a className="text-[var(--coral)]" href={`mailto:${member.email}`}>
                {member.email}
              </a>
            </li>
          )}
          {member.arbeitsbereich && <li>{member.arbeitsbereich}</li>}
        </ul>
      )}
      {iban && (
        <p className="mt-2 flex items-center gap-2 font-mono text-sm">
          {reveal ? iban : `●●●● ●●●● ●●●● ${iban.slice(-4)}`}
          <button
            type="button"
            aria-label={reveal ? t("mitarbeiter.hideBankDetails") : t("mitarbeiter.revealBankDetails")}
            onClick={() => setReveal(!reveal)}
          >
            {reveal ? <EyeOff size={14} /> : <Eye size={14} />}
          </button>
        </p>
      )}
    </section>
  );
}

function RoleGrant({ member }: { member: StaffRecord }) {
  const { t } = useI18n();
  const grant = useGrantRole(member.id);
  const [current, setCurrent] = useState(member.role);
  const [chosen, setChosen] = useState<string | null>(null);
  const choices = [
    { role: "finance", label: t("role.finance"), desc: t("mitarbeiter.roleGrantFinanceDesc") },
    { role: "manager", label: t("mitarbeiter.roleGrantManagerLabel"), desc: t("mitarbeiter.roleGrantManagerDesc") },
  ];
  const send = (role: string) => {
    setChosen(role);
    grant.mutate(role, {
      onSuccess: (granted) => {
        setCurrent(granted);
        showToast(t("mitarbeiter.roleUpdated", { role: staffRoleLabel(granted, t) }));
      },
      onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.roleGrantFailed"), t)!, { tone: "error" }),
      onSettled: () => setChosen(null),
    });
  };
  return (
    <section className={card} data-testid="role-grant">
      <h3 className={sectionTitle}>{t("mitarbeiter.roleGrantTitle")}</h3>
      <p className="text-xs text-[var(--text-muted)]">{t("mitarbeiter.roleGrantOwnerOnly")}</p>
      <p className="my-2 flex items-center gap-2 text-sm">
        {t("mitarbeiter.currentRoleLabel")}
        <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${roleBadgeClass(current)}`}>
          {staffRoleLabel(current, t)}
        </span>
      </p>
      {roleIsLocked(current) ? (
        <p className="text-sm text-[var(--text-secondary)]">{t("mitarbeiter.roleGrantLocked")}</p>
      ) : (
        <div className="flex flex-col gap-2" role="group" aria-label={t("mitarbeiter.roleGrantAriaLabel")}>
          {choices.map(({ role, label, desc }) => {
            const active = current === role || (role === "finance" && current === "buchhaltung");
            return (
              <button
                key={role}
                type="button"
                disabled={active || grant.isPending}
                className={`flex items-center justify-between rounded-[var(--radius-sm)] border p-3 text-left text-sm ${active ? "border-[var(--coral)] bg-[var(--coral-light)]" : "border-[var(--border-strong)]"} ${grant.isPending && chosen !== role ? "opacity-50" : ""}`}
                onClick={() => send(role)}
              >
                <span>
                  <span className="block font-medium">{label}</span>
                  <span className="text-xs text-[var(--text-secondary)]">{desc}</span>
                </span>
                {active && (
                  <span className="text-xs font-semibold text-[var(--coral)]">{t("mitarbeiter.statusActive")}</span>
                )}
                {chosen === role && <Loader2 size={16} className="animate-spin" />}
              </button>
            );
          })}
        </div>
      )}
      {grant.error && (
        <p role="alert" className="mt-2 text-sm text-[var(--status-danger)]">
          {errorToMessage(grant.error, t("mitarbeiter.roleGrantFailed"), t)}
        </p>
      )}
    </section>
  );
}

const accessByRole = ["owner", "super_admin", "manager", "area_manager"];

function WarenAccess({ member }: { member: StaffRecord }) {
  const { t } = useI18n();
  const grant = useGrantWarenAccess(member.id);
  const [granted, setGranted] = useState(member.warenwirtschaft_access === true);
  const toggle = () =>
    grant.mutate(!granted, {
      onSuccess: (answer) => {
        setGranted(answer.granted);
        showToast(
          t(answer.granted ? "mitarbeiter.warenAccessGrantedToast" : "mitarbeiter.warenAccessRevokedToast", {
            name: answer.name,
          }),
        );
      },
      onError: (error) =>
        showToast(errorToMessage(error, t("mitarbeiter.warenAccessChangeFailed"), t)!, { tone: "error" }),
    });
  return (
    <section className={card}>
      <h3 className={sectionTitle}>{t("mitarbeiter.warenAccessTitle")}</h3>
      <p className="mb-2 text-xs text-[var(--text-muted)]">{t("mitarbeiter.warenAccessDescription")}</p>
      {accessByRole.includes(member.role ?? "") ? (
        <p className="text-sm">
          {t("mitarbeiter.warenAccessAlreadyViaRole", {
            role: member.role === "manager" ? t("role.manager") : t("role.owner"),
          })}
        </p>
      ) : (
        <label className="flex items-center justify-between gap-3 text-sm">
          <span>
            <span className="block font-medium">
              {granted ? t("mitarbeiter.warenAccessGranted") : t("mitarbeiter.warenAccessGrantLabel")}
            </span>
            <span className="text-xs text-[var(--text-secondary)]">
              {granted ? t("mitarbeiter.warenAccessGrantedHint") : t("mitarbeiter.warenAccessGrantHint")}
            </span>
          </span>
          <input
            type="checkbox"
            role="switch"
            className="h-5 w-9 accent-[var(--coral)]"
            aria-label={
              granted ? t("mitarbeiter.warenAccessRevokeAriaLabel") : t("mitarbeiter.warenAccessGrantAriaLabel")
            }
            checked={granted}
            disabled={grant.isPending}
            onChange={toggle}
          />
        </label>
      )}
    </section>
  );
}

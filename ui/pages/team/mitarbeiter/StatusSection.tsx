import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonDanger, buttonPrimary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import type { StaffRecord } from "../staffApi";
import { useSetActive } from "../staffQueries";
import { fullName, isInactive } from "./directory";

const deactivators = ["owner", "super_admin", "manager"];
const reactivators = ["owner", "super_admin"];

/** Deactivation keeps every record (legal retention); only owners bring a member back. */
export function StatusSection({ member }: { member: StaffRecord }) {
  const { t } = useI18n();
  const { staff } = useAuth();
  const setActive = useSetActive(member.id);
  const inactive = isInactive(member);
  const allowed = (inactive ? reactivators : deactivators).includes(staff?.role ?? "");
  if (!allowed || staff?.id === member.id) return null;

  const name = fullName(member, t("mitarbeiter.unknownName"));
  const run = () => {
    if (!window.confirm(t(inactive ? "mitarbeiter.confirmReactivate" : "mitarbeiter.confirmDeactivate", { name })))
      return;
    setActive.mutate(inactive, {
      onSuccess: (answer) => showToast(`✓ ${answer.message ?? ""}`.trim()),
      onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.actionFailed"), t)!, { tone: "error" }),
    });
  };
  return (
    <section className="rounded-[var(--radius-md)] border border-[var(--border)] p-4" data-testid="status-section">
      <h3 className="mb-1 text-sm font-semibold">{t("mitarbeiter.statusTitle")}</h3>
      <p className={`text-sm font-medium ${inactive ? "text-[var(--status-danger)]" : "text-[var(--status-success)]"}`}>
        {inactive ? t("mitarbeiter.statusDeactivated") : t("mitarbeiter.statusActive")}
      </p>
      <p className="mb-3 text-xs text-[var(--text-secondary)]">
        {t(inactive ? "mitarbeiter.reactivateHint" : "mitarbeiter.deactivateHint")}
      </p>
      <button
        type="button"
        className={inactive ? buttonPrimary : buttonDanger}
        disabled={setActive.isPending}
        onClick={run}
      >
        {setActive.isPending
          ? t("mitarbeiter.processing")
          : t(inactive ? "mitarbeiter.reactivate" : "mitarbeiter.deactivate")}
      </button>
    </section>
  );
}

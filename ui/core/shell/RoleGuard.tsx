import type { ReactNode } from "react";
import { Lock } from "lucide-react";
import { useAuth } from "../session/AuthProvider";
import { useI18n } from "../i18n/I18nProvider";
import { managementRoles } from "./roles";

/** Screens may hide what a role cannot do; the service still decides every request. */
export function RoleGuard({ roles = managementRoles, children }: { roles?: readonly string[]; children: ReactNode }) {
  const { staff } = useAuth();
  const { t } = useI18n();
  if (staff && roles.includes(staff.role)) return children;
  return (
    <div className="mx-auto mt-16 flex max-w-md flex-col items-center gap-3 rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] p-8 text-center shadow-[var(--shadow-sm)]">
      <Lock size={32} className="text-[var(--text-muted)]" />
      <h2 className="text-lg font-semibold">{t("auth.roleGateTitle")}</h2>
      <p className="text-sm text-[var(--text-secondary)]">{t("auth.roleGateMessage")}</p>
    </div>
  );
}

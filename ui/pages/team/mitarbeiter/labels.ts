// How contracts and roles read in the directory.
import type { MessageKey, TFunction } from "../../../core/i18n/keys";
import { roleLabel } from "../../../core/shell/roles";

const contractKeys: Record<string, { list: MessageKey; profile: MessageKey }> = {
  minijob: { list: "mitarbeiter.contractLabelMinijob", profile: "mitarbeiter.contractMinijob" },
  teilzeit: { list: "mitarbeiter.contractPartTime", profile: "mitarbeiter.contractPartTime" },
  vollzeit: { list: "mitarbeiter.contractFullTime", profile: "mitarbeiter.contractFullTime" },
};

/** A contract's label; any other value as it is. */
export function contractLabel(value: string | undefined, t: TFunction, place: "list" | "profile" = "profile"): string {
  if (!value) return "";
  const keys = contractKeys[value];
  return keys ? t(keys[place]) : value;
}

/** A role's label in this screen; "—" when there is none. */
export function staffRoleLabel(role: string | undefined, t: TFunction): string {
  if (!role) return "—";
  if (role === "shift_lead") return t("role.shiftLead");
  if (role === "buchhaltung") return t("role.finance");
  return roleLabel(role, t);
}

export function roleBadgeClass(role: string | undefined): string {
  if (role === "owner" || role === "super_admin") return "bg-[var(--coral)] text-white";
  if (role === "manager") return "bg-blue-500/15 text-blue-500";
  if (role === "finance" || role === "buchhaltung") return "bg-amber-500/15 text-[var(--status-warning)]";
  return "bg-[var(--status-neutral-bg)] text-[var(--text-secondary)]";
}

import type { MessageKey } from "../i18n/keys";

export const managementRoles = ["owner", "super_admin", "manager"] as const;
export const accountingRole = "buchhaltung";

export function isManagement(role: string | undefined): boolean {
  return (managementRoles as readonly string[]).includes(role ?? "");
}

const roleLabelKeys: Record<string, MessageKey> = {
  owner: "role.owner",
  manager: "role.manager",
  staff: "role.staff",
  buchhaltung: "role.buchhaltung",
  super_admin: "role.superAdmin",
  finance: "role.finance",
  server: "role.server",
  bartender: "role.bartender",
  cook: "role.cook",
  security: "role.security",
  barback: "role.barback",
  system: "role.system",
};

/** The label of a role; an unknown role is shown as its raw code. */
export function roleLabel(role: string | undefined, t: (key: MessageKey) => string): string {
  const key = role ? roleLabelKeys[role] : undefined;
  return key ? t(key) : (role ?? "");
}

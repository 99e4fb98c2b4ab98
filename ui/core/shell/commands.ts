import type { MessageKey } from "../i18n/keys";

/** One registry of user actions: the palette reads it, and menus or shortcuts may too. */
export interface Command {
  id: string;
  section: "functions" | "navigation";
  label: MessageKey;
  keywords?: MessageKey;
  path: string;
}

const nav = (id: string, label: MessageKey, path: string): Command => ({
  id,
  section: "navigation",
  label,
  path: `/dashboard${path}`,
});

export const commands: Command[] = [
  {
    id: "new-shift",
    section: "functions",
    label: "cmd.newShift",
    keywords: "cmd.newShiftKeywords",
    path: "/dashboard/schichten",
  },
  {
    id: "add-staff",
    section: "functions",
    label: "cmd.addStaff",
    keywords: "cmd.addStaffKeywords",
    path: "/dashboard/mitarbeiter",
  },
  {
    id: "check-inventory",
    section: "functions",
    label: "cmd.checkInventory",
    keywords: "cmd.checkInventoryKeywords",
    path: "/dashboard/inventar",
  },
  nav("go-start", "nav.start", ""),
  nav("go-arbeitszeiten", "nav.arbeitszeiten", "/arbeitszeiten"),
  nav("go-schichten", "nav.schichtplan", "/schichten"),
  nav("go-reporting", "nav.reporting", "/reporting"),
  nav("go-verfuegbarkeiten", "nav.verfuegbarkeiten", "/verfuegbarkeiten"),
  nav("go-mitarbeiter", "nav.mitarbeiter", "/mitarbeiter"),
  nav("go-checklisten", "nav.checklisten", "/checklisten"),
  nav("go-lohnauswertung", "nav.lohnauswertung", "/lohnauswertung"),
  nav("go-dokumente", "nav.dokumente", "/dokumente"),
  nav("go-inventar", "nav.inventar", "/inventar"),
  nav("go-veranstaltungen", "nav.veranstaltungen", "/veranstaltungen"),
  nav("go-quillet", "nav.quilletApp", "/quillet"),
  nav("go-einstellungen", "nav.einstellungen", "/einstellungen"),
  nav("go-quib", "nav.quib", "/quib"),
  nav("go-feedback", "nav.feedback", "/feedback"),
];

/** Commands whose translated label or keywords contain the query, ignoring case. */
export function filterCommands(all: readonly Command[], query: string, t: (key: MessageKey) => string): Command[] {
  const needle = query.toLowerCase();
  if (!needle) return [...all];
  return all.filter(
    (c) =>
      t(c.label).toLowerCase().includes(needle) ||
      (c.keywords !== undefined && t(c.keywords).toLowerCase().includes(needle)),
  );
}

import type { MessageKey } from "../i18n/keys";
import { bottomItems, onboardingItem, sections } from "./navigation";

const titleKeys = new Map<string, MessageKey>([
  ["/dashboard", "nav.start"],
  ...[...sections.flatMap((s) => s.items), ...bottomItems, onboardingItem]
    .filter((i) => i.path !== "/dashboard")
    .map((i) => [i.path, i.label] as [string, MessageKey]),
  ["/dashboard/reporting", "nav.reporting"],
  ["/dashboard/rewards", "nav.belohnungssystem"],
  ["/dashboard/reservierungen/kontakte", "nav.kontakteShort"],
  ["/dashboard/checklisten", "nav.checklisten"],
  ["/dashboard/reservierungen/tische", "nav.tische"],
  ["/dashboard/reservierungen/formulare", "nav.formulare"],
  ["/dashboard/briefings", "nav.wochenberichte"],
  ["/dashboard/prognose", "nav.prognose"],
  ["/dashboard/personalplanung", "nav.personalplanung"],
  ["/dashboard/quillet", "nav.quilletApp"],
  ["/dashboard/import", "nav.datenimport"],
]);

export function titleKeyOf(path: string): MessageKey | undefined {
  return titleKeys.get(path);
}

export interface Crumb {
  path: string;
  label: string;
}

/** One crumb per path prefix: its title, or the raw segment where the prefix has none. */
export function breadcrumb(pathname: string, t: (key: MessageKey) => string): Crumb[] {
  const segments = pathname.split("/").filter(Boolean);
  return segments.map((segment, i) => {
    const path = `/${segments.slice(0, i + 1).join("/")}`;
    const key = titleKeys.get(path);
    return { path, label: key ? t(key) : decodeURIComponent(segment) };
  });
}

export interface PageAction {
  label: MessageKey;
  event: string;
}

const pageActions: Record<string, PageAction> = {
  "/dashboard/mitarbeiter": { label: "cta.addStaff", event: "qlt:topbar-cta" },
  "/dashboard/schichten": { label: "cta.newShift", event: "qlt:topbar-cta" },
  "/dashboard/inventar": { label: "cta.addItem", event: "qlt:topbar-cta" },
  "/dashboard/veranstaltungen": { label: "cta.newEvent", event: "qlt:topbar-cta" },
  "/dashboard/reservierungen": { label: "cta.new", event: "qlt:reservation-new" },
  "/dashboard/reservierungen/kontakte": { label: "cta.newContact", event: "qlt:contact-new" },
};

export function pageActionOf(path: string): PageAction | undefined {
  return pageActions[path];
}

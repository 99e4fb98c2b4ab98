import type { ComponentType } from "react";
import type { MessageKey } from "../i18n/keys";
import type { Features } from "./features";
import { lazyPage, type LazyPage } from "./lazyPage";

type Page = LazyPage<ComponentType>;

export interface DashboardRoute {
  /** Relative to "/dashboard"; "" is the start page. */
  path: string;
  page?: Page;
  /** Only the management roles see it. */
  guard?: boolean;
  /** Exists only when its build-time switch is on. */
  feature?: keyof Features;
  redirect?: string;
}

/** A page that a later issue builds: its title on a neutral panel, in the shared placeholder chunk. */
function planned(title: MessageKey): Page {
  return lazyPage(async () => {
    const { PlannedPage } = await import("../../pages/PlannedPage");
    return { default: () => <PlannedPage title={title} /> };
  });
}

// One line per route. Replacing a placeholder with its real page is a one-line change:
//   { path: "schichten", page: lazyPage(() => import("../../pages/team/schichtplan/SchichtplanPage")) },
export const dashboardRoutes: DashboardRoute[] = [
  { path: "", page: planned("nav.start") },
  { path: "arbeitszeiten", page: lazyPage(() => import("../../pages/team/arbeitszeiten/ArbeitszeitenPage")) },
  { path: "schichten", page: lazyPage(() => import("../../pages/team/schichtplan/SchichtplanPage")) },
  { path: "engagement", page: planned("nav.engagement") },
  { path: "verfuegbarkeiten", page: planned("nav.verfuegbarkeiten") },
  { path: "mitarbeiter", page: planned("nav.mitarbeiter"), guard: true },
  { path: "checklisten", page: planned("nav.checklisten") },
  { path: "meldungen", page: planned("nav.meldungen") },
  { path: "umfragen", page: planned("nav.umfragen") },
  { path: "lohnauswertung", page: planned("nav.lohnauswertung"), guard: true },
  { path: "dokumente", page: planned("nav.dokumente"), guard: true },
  { path: "inventar", page: planned("nav.inventar") },
  { path: "veranstaltungen", page: planned("nav.veranstaltungen") },
  { path: "quillet", page: planned("nav.quilletApp") },
  { path: "einstellungen", page: planned("nav.einstellungen") },
  { path: "quib", page: planned("nav.quib") },
  { path: "feedback", page: planned("nav.feedback") },
  { path: "onboarding", page: planned("nav.onboarding") },
  { path: "content/handbooks", page: planned("nav.handbuecher") },
  { path: "content/recipes", page: planned("nav.rezepte") },
  { path: "content/training", page: planned("nav.training") },
  { path: "content/games", page: planned("nav.flickgames") },
  { path: "content/quizzes", page: planned("nav.quizze") },
  { path: "content/todos", page: planned("nav.checklisten") },
  { path: "content/staff-invites", page: planned("nav.einladungen") },
  { path: "preview", page: planned("nav.livevorschau") },
  { path: "abrechnung", page: planned("nav.abrechnung"), guard: true },
  { path: "kassenbuch", page: planned("nav.kassenbuch"), guard: true, feature: "kassenbuch" },
  { path: "tageskasse", page: planned("nav.tageskasse"), feature: "tageskasse" },
  { path: "gutscheine", page: planned("nav.gutscheine") },
  { path: "compliance", page: planned("nav.compliance") },
  { path: "exporte", page: planned("nav.exporte") },
  { path: "rewards", page: planned("nav.belohnungssystem") },
  { path: "import", page: planned("nav.datenimport"), guard: true },
  { path: "diese-woche", page: planned("nav.dieseWoche") },
  { path: "analyse", page: planned("nav.analyse"), guard: true },
  { path: "prognose", redirect: "/dashboard/diese-woche" },
  { path: "personalplanung", redirect: "/dashboard/diese-woche?tab=personalplanung" },
  { path: "briefings", redirect: "/dashboard/diese-woche?tab=wochenbericht" },
  { path: "reporting", redirect: "/dashboard/analyse?tab=personalkosten" },
  { path: "warenwirtschaft/*", page: planned("nav.warenwirtschaft") },
  { path: "speisekarte", page: planned("nav.speisekarte") },
  { path: "reservierungen", page: planned("nav.reservierungen") },
  { path: "reservierungen/kontakte", page: planned("nav.kontakteShort") },
  { path: "reservierungen/kontakte/:id", page: planned("nav.kontakteShort") },
  { path: "reservierungen/tische", page: planned("nav.tische") },
  { path: "reservierungen/formulare", page: planned("nav.formulare") },
  { path: "tischplan", page: planned("reservations.tabTablePlan") },
];

/** Pages outside the shell that need no sign-in. */
export const publicRoutes: { path: string; page: Page }[] = [
  { path: "/buchung", page: planned("buchungsWidget.defaultHeadline") },
  { path: "/buchung/:formId", page: planned("buchungsWidget.defaultHeadline") },
];

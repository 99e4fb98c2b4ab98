import {
  BarChart3,
  BookMarked,
  BookOpen,
  Calculator,
  Calendar,
  CalendarCheck,
  CalendarDays,
  CalendarRange,
  ChefHat,
  CircleHelp,
  ClipboardCheck,
  ClipboardList,
  Clock,
  Coins,
  Contact,
  CreditCard,
  Download,
  FileText,
  Flag,
  Gamepad2,
  GraduationCap,
  HeartPulse,
  LayoutGrid,
  MessageSquareHeart,
  Package,
  PieChart,
  Receipt,
  Settings,
  ShieldCheck,
  ShoppingCart,
  Smartphone,
  Sparkles,
  Ticket,
  TrendingUp,
  Trophy,
  Upload,
  UserPlus,
  Users,
  UtensilsCrossed,
} from "lucide-react";
import type { MessageKey } from "./core/i18n/keys";
import { lazyPage } from "./core/shell/lazyPage";
import type { Page, PageEntry, PageRegistry, PaletteEntry } from "./core/shell/registry";
import { accountingRole, managementRoles } from "./core/shell/roles";
import { prefetchShiftPlan } from "./pages/team/schichtplan/prefetch";

/** A page that a later issue builds: its title on a neutral panel, in the shared placeholder chunk. */
function planned(title: MessageKey): Page {
  return lazyPage(async () => {
    const { PlannedPage } = await import("./pages/PlannedPage");
    return { default: () => <PlannedPage title={title} /> };
  });
}

/** A palette entry that opens the page; `order` is its place among the navigation entries. */
const go = (id: string, order: number): PaletteEntry => ({ id, section: "navigation", order });
/** A palette function: found by its keywords, it opens the page to act there. */
const act = (id: string, label: MessageKey, keywords: MessageKey, order: number): PaletteEntry => ({
  id,
  section: "functions",
  label,
  keywords,
  order,
});

const management = managementRoles;

// Every signed-in page, once. The router, the role guard, the sidebar (in this order, grouped by
// `nav.section`), the bottom bar, the breadcrumb, the command palette and the header's action all
// read this table. Building a planned page is a one-line change of its `page`:
//   page: lazyPage(() => import("./pages/team/schichtplan/SchichtplanPage")),
const pages: PageEntry[] = [
  // Überblick
  {
    path: "",
    title: "nav.start",
    page: lazyPage(() => import("./pages/insight/uebersicht/UebersichtPage")),
    nav: { section: "ueberblick", icon: LayoutGrid, label: "nav.uebersicht" },
    bottomBar: { order: 1 },
    palette: [go("go-start", 1)],
  },
  {
    path: "quib",
    title: "nav.quib",
    page: planned("nav.quib"),
    nav: { section: "ueberblick", icon: Sparkles },
    bottomBar: { order: 3 },
    palette: [go("go-quib", 14)],
  },
  {
    path: "diese-woche",
    title: "nav.dieseWoche",
    page: lazyPage(() => import("./pages/insight/diese-woche/DieseWochePage")),
    // Forecast, plan and reports are revenue data: the service shows them to these roles only.
    roles: [...management, accountingRole, "finance"],
    nav: { section: "ueberblick", icon: TrendingUp },
  },
  {
    path: "analyse",
    title: "nav.analyse",
    page: planned("nav.analyse"),
    roles: management,
    nav: { section: "ueberblick", icon: BarChart3 },
    bottomBar: { order: 5 },
  },

  // Gäste
  {
    path: "reservierungen",
    title: "nav.reservierungen",
    page: lazyPage(() => import("./pages/guests/reservierungen/ReservierungenPage")),
    nav: { section: "gaeste", icon: CalendarRange },
    action: { id: "new-reservation", label: "cta.new" },
  },
  {
    path: "reservierungen/kontakte",
    title: "nav.kontakteShort",
    page: planned("nav.kontakteShort"),
    nav: { section: "gaeste", icon: Contact, label: "nav.kontakte" },
    action: { id: "new-contact", label: "cta.newContact" },
  },
  {
    path: "speisekarte",
    title: "nav.speisekarte",
    page: planned("nav.speisekarte"),
    nav: { section: "gaeste", icon: ChefHat },
  },
  {
    path: "veranstaltungen",
    title: "nav.veranstaltungen",
    page: planned("nav.veranstaltungen"),
    nav: { section: "gaeste", icon: CalendarDays },
    palette: [go("go-veranstaltungen", 11)],
    action: { id: "new-event", label: "cta.newEvent" },
  },
  {
    path: "gutscheine",
    title: "nav.gutscheine",
    page: planned("nav.gutscheine"),
    nav: { section: "gaeste", icon: Ticket },
  },

  // Team
  {
    path: "mitarbeiter",
    title: "nav.mitarbeiter",
    page: lazyPage(() => import("./pages/team/mitarbeiter/MitarbeiterPage")),
    roles: management,
    nav: { section: "team", icon: Users },
    bottomBar: { order: 4, label: "nav.section.team" },
    palette: [act("add-staff", "cmd.addStaff", "cmd.addStaffKeywords", 2), go("go-mitarbeiter", 6)],
    action: { id: "add-staff", label: "cta.addStaff" },
  },
  {
    path: "schichten",
    title: "nav.schichtplan",
    // The week's shifts and the staff load alongside the page's code.
    page: lazyPage(() => import("./pages/team/schichtplan/SchichtplanPage"), prefetchShiftPlan),
    nav: { section: "team", icon: Calendar },
    bottomBar: { order: 2, label: "nav.schichtenShort" },
    palette: [act("new-shift", "cmd.newShift", "cmd.newShiftKeywords", 1), go("go-schichten", 3)],
    action: { id: "new-shift", label: "cta.newShift" },
  },
  {
    path: "arbeitszeiten",
    title: "nav.arbeitszeiten",
    page: lazyPage(() => import("./pages/team/arbeitszeiten/ArbeitszeitenPage")),
    nav: { section: "team", icon: Clock },
    palette: [go("go-arbeitszeiten", 2)],
  },
  {
    path: "verfuegbarkeiten",
    title: "nav.verfuegbarkeiten",
    page: lazyPage(() => import("./pages/team/verfuegbarkeiten/VerfuegbarkeitenPage")),
    nav: { section: "team", icon: CalendarCheck },
    palette: [go("go-verfuegbarkeiten", 5)],
  },
  {
    path: "content/staff-invites",
    title: "nav.einladungen",
    page: lazyPage(() => import("./pages/team/einladungen/StaffInvitesPage")),
    // Invitations fix the new member's role: only management hands them out.
    roles: management,
    nav: { section: "team", icon: UserPlus },
  },
  {
    path: "meldungen",
    title: "nav.meldungen",
    page: lazyPage(() => import("./pages/team/meldungen/MeldungenPage")),
    nav: { section: "team", icon: Flag },
  },

  // Wissen & Training
  {
    path: "preview",
    title: "nav.livevorschau",
    page: planned("nav.livevorschau"),
    nav: { section: "wissen", icon: Smartphone },
  },
  {
    path: "content/handbooks",
    title: "nav.handbuecher",
    page: planned("nav.handbuecher"),
    nav: { section: "wissen", icon: BookOpen },
  },
  {
    path: "content/training",
    title: "nav.training",
    page: planned("nav.training"),
    nav: { section: "wissen", icon: GraduationCap },
  },
  {
    path: "content/quizzes",
    title: "nav.quizze",
    page: planned("nav.quizze"),
    nav: { section: "wissen", icon: CircleHelp },
  },
  {
    path: "content/games",
    title: "nav.flickgames",
    page: planned("nav.flickgames"),
    nav: { section: "wissen", icon: Gamepad2 },
  },
  {
    path: "content/recipes",
    title: "nav.rezepte",
    page: planned("nav.rezepte"),
    nav: { section: "wissen", icon: UtensilsCrossed },
  },
  {
    path: "content/todos",
    title: "nav.checklisten",
    page: planned("nav.checklisten"),
    nav: { section: "wissen", icon: ClipboardList },
  },
  {
    path: "compliance",
    title: "nav.compliance",
    page: planned("nav.compliance"),
    nav: { section: "wissen", icon: ShieldCheck },
  },

  // Engagement
  {
    path: "umfragen",
    title: "nav.umfragen",
    page: planned("nav.umfragen"),
    nav: { section: "engagement", icon: PieChart },
  },
  {
    path: "rewards",
    title: "nav.belohnungssystem",
    page: planned("nav.belohnungssystem"),
    nav: { section: "engagement", icon: Trophy, label: "nav.belohnungen" },
  },
  {
    path: "engagement",
    title: "nav.engagement",
    page: planned("nav.engagement"),
    nav: { section: "engagement", icon: HeartPulse },
  },

  // Finanzen
  {
    path: "kassenbuch",
    title: "nav.kassenbuch",
    page: lazyPage(() => import("./pages/finance/kassenbuch/KassenbuchPage")),
    roles: management,
    feature: "kassenbuch",
    nav: { section: "finanzen", icon: BookMarked },
    accounting: 1,
  },
  {
    path: "tageskasse",
    title: "nav.tageskasse",
    page: lazyPage(() => import("./pages/finance/tageskasse/TageskassePage")),
    // Opening, closing and withdrawals move the venue's cash: management only.
    roles: management,
    feature: "tageskasse",
    nav: { section: "finanzen", icon: Coins },
  },
  {
    path: "reporting",
    title: "nav.reporting",
    redirect: "/dashboard/analyse?tab=personalkosten",
    nav: { section: "finanzen", icon: Receipt, label: "nav.umsatz" },
    accounting: 3,
    palette: [go("go-reporting", 4)],
  },
  {
    path: "lohnauswertung",
    title: "nav.lohnauswertung",
    page: lazyPage(() => import("./pages/team/lohnauswertung/LohnauswertungPage")),
    roles: management,
    nav: { section: "finanzen", icon: CreditCard },
    accounting: 2,
    palette: [go("go-lohnauswertung", 8)],
  },
  {
    path: "abrechnung",
    title: "nav.abrechnung",
    page: lazyPage(() => import("./pages/finance/abrechnung/AbrechnungPage")),
    roles: management,
    nav: { section: "finanzen", icon: Calculator },
  },
  {
    path: "exporte",
    title: "nav.exporte",
    page: lazyPage(() => import("./pages/finance/exporte/ExportePage")),
    // Everyone's hours and pay: management and the accounting office only.
    roles: [...management, accountingRole],
    nav: { section: "finanzen", icon: Download },
    accounting: 4,
  },

  // Lager & Waren
  {
    path: "inventar",
    title: "nav.inventar",
    page: planned("nav.inventar"),
    nav: { section: "lager", icon: Package },
    palette: [act("check-inventory", "cmd.checkInventory", "cmd.checkInventoryKeywords", 3), go("go-inventar", 10)],
    action: { id: "add-item", label: "cta.addItem" },
  },
  {
    path: "warenwirtschaft/*",
    title: "nav.warenwirtschaft",
    page: planned("nav.warenwirtschaft"),
    nav: { section: "lager", icon: ShoppingCart },
  },
  {
    path: "dokumente",
    title: "nav.dokumente",
    page: planned("nav.dokumente"),
    roles: management,
    nav: { section: "lager", icon: FileText },
    palette: [go("go-dokumente", 9)],
  },

  // Below the divider
  {
    path: "einstellungen",
    title: "nav.einstellungen",
    page: planned("nav.einstellungen"),
    nav: { section: "bottom", icon: Settings },
    accounting: 5,
    palette: [go("go-einstellungen", 13)],
  },
  {
    path: "import",
    title: "nav.datenimport",
    page: planned("nav.datenimport"),
    roles: management,
    nav: { section: "bottom", icon: Upload },
  },
  {
    path: "feedback",
    title: "nav.feedback",
    page: planned("nav.feedback"),
    nav: { section: "bottom", icon: MessageSquareHeart },
    palette: [go("go-feedback", 15)],
  },
  {
    path: "onboarding",
    title: "nav.onboarding",
    page: planned("nav.onboarding"),
    nav: { section: "bottom", icon: ClipboardCheck, audience: management },
  },

  // Reached from other pages, the palette or old links
  {
    path: "checklisten",
    title: "nav.checklisten",
    page: planned("nav.checklisten"),
    palette: [go("go-checklisten", 7)],
  },
  { path: "quillet", title: "nav.quilletApp", page: planned("nav.quilletApp"), palette: [go("go-quillet", 12)] },
  { path: "reservierungen/kontakte/:id", page: planned("nav.kontakteShort") },
  {
    path: "reservierungen/tische",
    title: "nav.tische",
    page: lazyPage(() => import("./pages/guests/tische/TischePage")),
  },
  { path: "reservierungen/formulare", title: "nav.formulare", page: planned("nav.formulare") },
  {
    path: "tischplan",
    title: "reservations.tabTablePlan",
    page: lazyPage(() => import("./pages/guests/tischplan/TischplanPage")),
  },
  { path: "prognose", title: "nav.prognose", redirect: "/dashboard/diese-woche" },
  {
    path: "personalplanung",
    title: "nav.personalplanung",
    redirect: "/dashboard/diese-woche?tab=personalplanung",
  },
  { path: "briefings", title: "nav.wochenberichte", redirect: "/dashboard/diese-woche?tab=wochenbericht" },
];

export const pageRegistry: PageRegistry = {
  sections: [
    { id: "ueberblick", label: "nav.section.ueberblick", collapsible: false },
    { id: "gaeste", label: "nav.section.gaeste", collapsible: false },
    { id: "team", label: "nav.section.team", collapsible: false },
    { id: "wissen", label: "nav.section.wissen", collapsible: true },
    { id: "engagement", label: "nav.section.engagement", collapsible: true },
    { id: "finanzen", label: "nav.section.finanzen", collapsible: true },
    { id: "lager", label: "nav.section.lager", collapsible: true },
  ],
  pages,
};

/** Pages outside the shell that need no sign-in. */
export const publicPages: { path: string; page: Page }[] = [
  { path: "/buchung", page: planned("buchungsWidget.defaultHeadline") },
  { path: "/buchung/:formId", page: planned("buchungsWidget.defaultHeadline") },
];

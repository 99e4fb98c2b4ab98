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
  TrendingUp,
  Trophy,
  Upload,
  UserPlus,
  Users,
  UtensilsCrossed,
  Ticket,
  type LucideIcon,
} from "lucide-react";
import type { MessageKey } from "../i18n/keys";
import { accountingRole, isManagement } from "./roles";
import type { Features } from "./features";

export interface NavItem {
  path: string;
  label: MessageKey;
  icon: LucideIcon;
  exact?: boolean;
  feature?: keyof Features;
}

export interface NavSection {
  id: string;
  label: MessageKey;
  collapsible: boolean;
  items: NavItem[];
}

const d = (path: string) => (path ? `/dashboard/${path}` : "/dashboard");

export const sections: NavSection[] = [
  {
    id: "ueberblick",
    label: "nav.section.ueberblick",
    collapsible: false,
    items: [
      { path: d(""), label: "nav.uebersicht", icon: LayoutGrid, exact: true },
      { path: d("quib"), label: "nav.quib", icon: Sparkles },
      { path: d("diese-woche"), label: "nav.dieseWoche", icon: TrendingUp },
      { path: d("analyse"), label: "nav.analyse", icon: BarChart3 },
    ],
  },
  {
    id: "gaeste",
    label: "nav.section.gaeste",
    collapsible: false,
    items: [
      { path: d("reservierungen"), label: "nav.reservierungen", icon: CalendarRange },
      { path: d("reservierungen/kontakte"), label: "nav.kontakte", icon: Contact },
      { path: d("speisekarte"), label: "nav.speisekarte", icon: ChefHat },
      { path: d("veranstaltungen"), label: "nav.veranstaltungen", icon: CalendarDays },
      { path: d("gutscheine"), label: "nav.gutscheine", icon: Ticket },
    ],
  },
  {
    id: "team",
    label: "nav.section.team",
    collapsible: false,
    items: [
      { path: d("mitarbeiter"), label: "nav.mitarbeiter", icon: Users },
      { path: d("schichten"), label: "nav.schichtplan", icon: Calendar },
      { path: d("arbeitszeiten"), label: "nav.arbeitszeiten", icon: Clock },
      { path: d("verfuegbarkeiten"), label: "nav.verfuegbarkeiten", icon: CalendarCheck },
      { path: d("content/staff-invites"), label: "nav.einladungen", icon: UserPlus },
      { path: d("meldungen"), label: "nav.meldungen", icon: Flag },
    ],
  },
  {
    id: "wissen",
    label: "nav.section.wissen",
    collapsible: true,
    items: [
      { path: d("preview"), label: "nav.livevorschau", icon: Smartphone },
      { path: d("content/handbooks"), label: "nav.handbuecher", icon: BookOpen },
      { path: d("content/training"), label: "nav.training", icon: GraduationCap },
      { path: d("content/quizzes"), label: "nav.quizze", icon: CircleHelp },
      { path: d("content/games"), label: "nav.flickgames", icon: Gamepad2 },
      { path: d("content/recipes"), label: "nav.rezepte", icon: UtensilsCrossed },
      { path: d("content/todos"), label: "nav.checklisten", icon: ClipboardList },
      { path: d("compliance"), label: "nav.compliance", icon: ShieldCheck },
    ],
  },
  {
    id: "engagement",
    label: "nav.section.engagement",
    collapsible: true,
    items: [
      { path: d("umfragen"), label: "nav.umfragen", icon: PieChart },
      { path: d("rewards"), label: "nav.belohnungen", icon: Trophy },
      { path: d("engagement"), label: "nav.engagement", icon: HeartPulse },
    ],
  },
  {
    id: "finanzen",
    label: "nav.section.finanzen",
    collapsible: true,
    items: [
      { path: d("kassenbuch"), label: "nav.kassenbuch", icon: BookMarked, feature: "kassenbuch" },
      { path: d("tageskasse"), label: "nav.tageskasse", icon: Coins, feature: "tageskasse" },
      { path: d("reporting"), label: "nav.umsatz", icon: Receipt },
      { path: d("lohnauswertung"), label: "nav.lohnauswertung", icon: CreditCard },
      { path: d("abrechnung"), label: "nav.abrechnung", icon: Calculator },
      { path: d("exporte"), label: "nav.exporte", icon: Download },
    ],
  },
  {
    id: "lager",
    label: "nav.section.lager",
    collapsible: true,
    items: [
      { path: d("inventar"), label: "nav.inventar", icon: Package },
      { path: d("warenwirtschaft"), label: "nav.warenwirtschaft", icon: ShoppingCart },
      { path: d("dokumente"), label: "nav.dokumente", icon: FileText },
    ],
  },
];

export const bottomItems: NavItem[] = [
  { path: d("einstellungen"), label: "nav.einstellungen", icon: Settings },
  { path: d("import"), label: "nav.datenimport", icon: Upload },
  { path: d("feedback"), label: "nav.feedback", icon: MessageSquareHeart },
];

export const onboardingItem: NavItem = { path: d("onboarding"), label: "nav.onboarding", icon: ClipboardCheck };

const accountingList: NavItem[] = [
  { path: d("kassenbuch"), label: "nav.kassenbuch", icon: BookMarked, feature: "kassenbuch" },
  { path: d("lohnauswertung"), label: "nav.lohnauswertung", icon: CreditCard },
  { path: d("reporting"), label: "nav.umsatz", icon: Receipt },
  { path: d("exporte"), label: "nav.exporte", icon: Download },
  { path: d("einstellungen"), label: "nav.einstellungen", icon: Settings },
];

/** Routes hidden from the sidebar of every role outside management. */
export const accountingRoutes = new Set(
  ["abrechnung", "lohnauswertung", "kassenbuch", "analyse", "mitarbeiter", "dokumente", "import"].map(d),
);

export interface SidebarContent {
  sections: NavSection[];
  bottom: NavItem[];
  /** The accounting role's flat list, without sections. */
  flat: NavItem[] | null;
  commandPalette: boolean;
}

export function sidebarFor(role: string | undefined, enabled: Features): SidebarContent {
  const on = (item: NavItem) => !item.feature || enabled[item.feature];
  if (role === accountingRole) {
    return { sections: [], bottom: [], flat: accountingList.filter(on), commandPalette: false };
  }
  const management = isManagement(role);
  const visible = (item: NavItem) => on(item) && (management || !accountingRoutes.has(item.path));
  return {
    sections: sections.map((s) => ({ ...s, items: s.items.filter(visible) })).filter((s) => s.items.length > 0),
    bottom: [...bottomItems.filter(visible), ...(management ? [onboardingItem] : [])],
    flat: null,
    commandPalette: true,
  };
}

export function isActive(item: NavItem, pathname: string): boolean {
  if (item.exact || item.path === "/dashboard") return pathname === item.path;
  return pathname === item.path || pathname.startsWith(`${item.path}/`);
}

/** Collapsible sections: stored state, else open. Unreadable JSON gives the defaults. */
export function readSectionState(stored: string | null): Record<string, boolean> {
  const state: Record<string, boolean> = {};
  let parsed: unknown = null;
  try {
    parsed = stored ? JSON.parse(stored) : null;
  } catch {
    parsed = null;
  }
  for (const s of sections) {
    if (!s.collapsible) continue;
    const value = parsed && typeof parsed === "object" ? (parsed as Record<string, unknown>)[s.id] : undefined;
    state[s.id] = typeof value === "boolean" ? value : true;
  }
  return state;
}

/** The narrow layout's bottom bar. */
export const bottomBarItems: NavItem[] = [
  { path: d(""), label: "nav.uebersicht", icon: LayoutGrid, exact: true },
  { path: d("schichten"), label: "nav.schichtenShort", icon: Calendar },
  { path: d("quib"), label: "nav.quib", icon: Sparkles },
  { path: d("mitarbeiter"), label: "nav.section.team", icon: Users },
  { path: d("analyse"), label: "nav.analyse", icon: BarChart3 },
];

/** The "Mehr" sheet: every section and bottom item not in the bar (it does not filter by role). */
export function moreSheetItems(enabled: Features): NavItem[] {
  const inBar = new Set(bottomBarItems.map((i) => i.path));
  return [...sections.flatMap((s) => s.items), ...bottomItems].filter(
    (i) => !inBar.has(i.path) && (!i.feature || enabled[i.feature]),
  );
}

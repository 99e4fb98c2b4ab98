import type { LucideIcon } from "lucide-react";
import type { MessageKey } from "../i18n/keys";
import { pageHref, type PageEntry, type PageRegistry, type SidebarSection } from "./registry";
import { accountingRole } from "./roles";

export interface NavItem {
  path: string;
  label: MessageKey;
  icon: LucideIcon;
  exact?: boolean;
}

export interface NavSection extends SidebarSection {
  items: NavItem[];
}

function navItem(page: PageEntry, label?: MessageKey): NavItem {
  const text = label ?? page.nav?.label ?? page.title;
  if (!page.nav || !text) throw new Error(`page "${page.path}" has a menu entry without an icon or a label`);
  return { path: pageHref(page), label: text, icon: page.nav.icon, exact: page.path === "" };
}

const inSection = (registry: PageRegistry, id: string) => registry.pages.filter((p) => p.nav?.section === id);

export interface SidebarContent {
  sections: NavSection[];
  bottom: NavItem[];
  /** The accounting role's flat list, without sections. */
  flat: NavItem[] | null;
  commandPalette: boolean;
}

/**
 * The accounting role gets its own short list. Every other role gets the sections and the bottom
 * items, without the pages it may not open and the links offered to other roles only; a section
 * left empty disappears.
 */
export function sidebarFor(registry: PageRegistry, role: string | undefined): SidebarContent {
  if (role === accountingRole) {
    const flat = registry.pages
      .filter((p) => p.accounting !== undefined)
      .sort((a, b) => (a.accounting ?? 0) - (b.accounting ?? 0))
      .map((p) => navItem(p));
    return { sections: [], bottom: [], flat, commandPalette: false };
  }
  const offered = (p: PageEntry) =>
    (!p.roles || p.roles.includes(role ?? "")) && (!p.nav?.audience || p.nav.audience.includes(role ?? ""));
  const items = (id: string) =>
    inSection(registry, id)
      .filter(offered)
      .map((p) => navItem(p));
  return {
    sections: registry.sections.map((s) => ({ ...s, items: items(s.id) })).filter((s) => s.items.length > 0),
    bottom: items("bottom"),
    flat: null,
    commandPalette: true,
  };
}

export function isActive(item: Pick<NavItem, "path" | "exact">, pathname: string): boolean {
  if (item.exact || item.path === "/dashboard") return pathname === item.path;
  return pathname === item.path || pathname.startsWith(`${item.path}/`);
}

/** Collapsible sections: stored state, else open. Unreadable JSON gives the defaults. */
export function readSectionState(stored: string | null, sections: readonly SidebarSection[]): Record<string, boolean> {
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
export function bottomBarItems(registry: PageRegistry): NavItem[] {
  return registry.pages
    .filter((p) => p.bottomBar)
    .sort((a, b) => (a.bottomBar?.order ?? 0) - (b.bottomBar?.order ?? 0))
    .map((p) => navItem(p, p.bottomBar?.label));
}

/** The "Mehr" sheet: every section and bottom item not in the bar, offered to all (it does not filter by role). */
export function moreSheetItems(registry: PageRegistry): NavItem[] {
  const inBar = new Set(registry.pages.filter((p) => p.bottomBar).map(pageHref));
  return [...registry.sections.map((s) => s.id), "bottom"]
    .flatMap((id) => inSection(registry, id))
    .filter((p) => !p.nav?.audience && !inBar.has(pageHref(p)))
    .map((p) => navItem(p));
}

import { createContext, use, type ComponentType } from "react";
import type { LucideIcon } from "lucide-react";
import type { MessageKey } from "../i18n/keys";
import type { Features } from "./features";
import type { LazyPage } from "./lazyPage";
import type { PageActionId } from "./pageActions";

// The shape of the page registry. The registry itself lives at the composition root
// (`ui/pageRegistry.tsx`), which may import pages; the shell receives it through
// `PageRegistryContext` and derives its router, guards, menus, titles and palette from it.

export type Page = LazyPage<ComponentType>;

export interface SidebarSection {
  id: string;
  label: MessageKey;
  collapsible: boolean;
}

/** Where a page's link sits in the sidebar. */
export interface NavPlacement {
  /** A sidebar section's id, or "bottom" for the items below the divider. */
  section: string;
  icon: LucideIcon;
  /** The link's label where it differs from the page title. */
  label?: MessageKey;
  /** The link is offered only to these roles, although anyone may open the page; the Mehr sheet leaves it out. */
  audience?: readonly string[];
}

export interface PaletteEntry {
  id: string;
  /** "functions" are listed before "navigation". */
  section: "functions" | "navigation";
  /** Defaults to the page title. */
  label?: MessageKey;
  keywords?: MessageKey;
  /** Position within its palette section. */
  order: number;
}

/** The header's button for the page; the page handles it with `usePageAction(id, …)` while mounted. */
export interface TopBarAction {
  id: PageActionId;
  label: MessageKey;
}

export interface PageEntry {
  /** Relative to "/dashboard": "" is the start page, a trailing "/*" takes every address below. */
  path: string;
  /** The breadcrumb title of the page's own address. */
  title?: MessageKey;
  page?: Page;
  /** An address kept for old links: it forwards here, replacing the history entry. */
  redirect?: string;
  /** Only these roles may open it (the role guard); other roles' sidebars leave it out. */
  roles?: readonly string[];
  /** Exists only while its build-time switch is on. */
  feature?: keyof Features;
  nav?: NavPlacement;
  /** One of the narrow layout's five destinations. */
  bottomBar?: { order: number; label?: MessageKey };
  /** Position in the accounting role's own short list. */
  accounting?: number;
  palette?: readonly PaletteEntry[];
  action?: TopBarAction;
}

export interface PageRegistry {
  sections: readonly SidebarSection[];
  pages: readonly PageEntry[];
}

/** The registry without the pages whose build-time switch is off: they exist nowhere. */
export function enabledPages(registry: PageRegistry, enabled: Features): PageRegistry {
  return { ...registry, pages: registry.pages.filter((p) => !p.feature || enabled[p.feature]) };
}

/** The address of a page: "/dashboard/…", without a trailing "/*". */
export function pageHref(page: PageEntry): string {
  const path = page.path.replace(/\/\*$/, "");
  return path ? `/dashboard/${path}` : "/dashboard";
}

export const PageRegistryContext = createContext<PageRegistry | null>(null);

export function usePageRegistry(): PageRegistry {
  const registry = use(PageRegistryContext);
  if (!registry) throw new Error("usePageRegistry must be used inside PageRegistryContext");
  return registry;
}

import type { MessageKey } from "../i18n/keys";
import { pageHref, type PageRegistry, type TopBarAction } from "./registry";

function titleOf(registry: PageRegistry, path: string): MessageKey | undefined {
  return registry.pages.find((p) => p.title && pageHref(p) === path)?.title;
}

export interface Crumb {
  path: string;
  label: string;
}

/** One crumb per path prefix: its title, or the raw segment where the prefix has none. */
export function breadcrumb(registry: PageRegistry, pathname: string, t: (key: MessageKey) => string): Crumb[] {
  const segments = pathname.split("/").filter(Boolean);
  return segments.map((segment, i) => {
    const path = `/${segments.slice(0, i + 1).join("/")}`;
    const key = titleOf(registry, path);
    return { path, label: key ? t(key) : decodeURIComponent(segment) };
  });
}

/** The top-bar action of the page at exactly this address. */
export function pageActionOf(registry: PageRegistry, pathname: string): TopBarAction | undefined {
  return registry.pages.find((p) => p.action && pageHref(p) === pathname)?.action;
}

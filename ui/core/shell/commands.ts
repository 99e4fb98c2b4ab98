import type { MessageKey } from "../i18n/keys";
import { pageHref, type PageRegistry } from "./registry";

/** A palette entry: it opens its page. */
export interface Command {
  id: string;
  section: "functions" | "navigation";
  label: MessageKey;
  keywords?: MessageKey;
  path: string;
}

const sectionRank = { functions: 0, navigation: 1 } as const;

/** The palette's commands from the page registry: functions first, each section in its own order. */
export function paletteCommands(registry: PageRegistry): Command[] {
  return registry.pages
    .flatMap((page) =>
      (page.palette ?? []).map((entry) => {
        const label = entry.label ?? page.title;
        if (!label) throw new Error(`palette entry "${entry.id}" has no label`);
        const command: Command = { id: entry.id, section: entry.section, label, path: pageHref(page) };
        if (entry.keywords) command.keywords = entry.keywords;
        return { command, order: entry.order };
      }),
    )
    .sort((a, b) => sectionRank[a.command.section] - sectionRank[b.command.section] || a.order - b.order)
    .map(({ command }) => command);
}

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

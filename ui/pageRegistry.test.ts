// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MessageKey } from "./core/i18n/keys";
import { filterCommands, paletteCommands } from "./core/shell/commands";
import type { Features } from "./core/shell/features";
import * as navigation from "./core/shell/navigation";
import { isActive, type SidebarContent } from "./core/shell/navigation";
import { badgeText, unreadCount } from "./core/shell/notifications";
import { enabledPages } from "./core/shell/registry";
import * as titles from "./core/shell/titles";
import { pageRegistry } from "./pageRegistry";

// The shell's menus as the page registry makes them, with a build's switches.
const sidebarFor = (role: string | undefined, enabled: Features) =>
  navigation.sidebarFor(enabledPages(pageRegistry, enabled), role);
const moreSheetItems = (enabled: Features) => navigation.moreSheetItems(enabledPages(pageRegistry, enabled));
const readSectionState = (stored: string | null) => navigation.readSectionState(stored, pageRegistry.sections);
const breadcrumb = (pathname: string, t: (key: MessageKey) => string) => titles.breadcrumb(pageRegistry, pathname, t);
const commands = paletteCommands(pageRegistry);

const off = { kassenbuch: false, tageskasse: false };
const on = { kassenbuch: true, tageskasse: true };
const paths = (c: SidebarContent) =>
  [...(c.flat ?? []), ...c.sections.flatMap((s) => s.items), ...c.bottom].map(
    (i) => i.path.replace("/dashboard", "") || "/",
  );

describe("sidebar per role", () => {
  it("accounting gets only its list and no palette button", () => {
    const content = sidebarFor("buchhaltung", off);
    expect(paths(content)).toEqual(["/lohnauswertung", "/reporting", "/exporte", "/einstellungen"]);
    expect(content.commandPalette).toBe(false);
    expect(paths(sidebarFor("buchhaltung", on))[0]).toBe("/kassenbuch");
  });

  it.each(["owner", "super_admin", "manager"])("%s sees everything and the onboarding item", (role) => {
    const content = sidebarFor(role, off);
    const all = paths(content);
    expect(all).toEqual(
      expect.arrayContaining(["/analyse", "/mitarbeiter", "/abrechnung", "/dokumente", "/import", "/onboarding"]),
    );
    expect(all.at(-1)).toBe("/onboarding");
    expect(content.sections).toHaveLength(7);
    expect(all).not.toContain("/kassenbuch");
  });

  it.each(["staff", "server", "cook", "something-new", undefined])(
    "%s sees no accounting route and no onboarding",
    (role) => {
      const all = paths(sidebarFor(role, on));
      for (const hidden of [
        "/analyse",
        "/mitarbeiter",
        "/lohnauswertung",
        "/abrechnung",
        "/dokumente",
        "/import",
        "/kassenbuch",
        "/onboarding",
        // Every file it offers holds the team's hours and pay.
        "/exporte",
        // The till moves the venue's cash.
        "/tageskasse",
      ]) {
        expect(all).not.toContain(hidden);
      }
      expect(all).toEqual(expect.arrayContaining(["/reporting", "/einstellungen", "/feedback"]));
    },
  );

  it("switches add their items only when on", () => {
    expect(paths(sidebarFor("owner", on))).toEqual(expect.arrayContaining(["/kassenbuch", "/tageskasse"]));
    expect(moreSheetItems(off).map((i) => i.path)).not.toContain("/dashboard/tageskasse");
  });
});

describe("active item", () => {
  const item = (path: string, exact = false) => ({ path, exact, label: "nav.start" as const, icon: () => null });
  it.each([
    ["/dashboard", "/dashboard", true],
    ["/dashboard", "/dashboard/analyse", false],
    ["/dashboard/reservierungen", "/dashboard/reservierungen/kontakte", true],
    ["/dashboard/reservierungen", "/dashboard/reservierungenX", false],
    ["/dashboard/analyse", "/dashboard/analyse", true],
  ])("%s on %s → %s", (path, pathname, active) => {
    expect(isActive(item(path) as never, pathname)).toBe(active);
  });
});

describe("section state", () => {
  it.each([
    ["nothing stored", null, { wissen: true, engagement: true, finanzen: true, lager: true }],
    ["invalid JSON", "{nope", { wissen: true, engagement: true, finanzen: true, lager: true }],
    [
      "stored values",
      '{"wissen":false,"lager":false,"team":false}',
      { wissen: false, engagement: true, finanzen: true, lager: false },
    ],
    ["non-boolean values", '{"wissen":"no"}', { wissen: true, engagement: true, finanzen: true, lager: true }],
  ])("%s", (_case, stored, expected) => {
    expect(readSectionState(stored)).toEqual(expected);
  });
});

describe("breadcrumb", () => {
  const t = (key: string) => `[${key}]`;
  it("labels known prefixes and shows raw segments otherwise", () => {
    expect(breadcrumb("/dashboard/reservierungen/kontakte/42", t).map((c) => c.label)).toEqual([
      "[nav.start]",
      "[nav.reservierungen]",
      "[nav.kontakteShort]",
      "42",
    ]);
    expect(breadcrumb("/dashboard/content/handbooks", t).map((c) => c.label)).toEqual([
      "[nav.start]",
      "content",
      "[nav.handbuecher]",
    ]);
    expect(breadcrumb("/dashboard/reporting", t).at(-1)?.label).toBe("[nav.reporting]");
  });
});

describe("command palette filter", () => {
  const german: Record<string, string> = {
    "cmd.newShift": "Neue Schicht",
    "cmd.newShiftKeywords": "schicht neu",
    "cmd.addStaff": "Mitarbeiter hinzufügen",
    "cmd.addStaffKeywords": "mitarbeiter neu",
    "cmd.checkInventory": "Inventar prüfen",
    "cmd.checkInventoryKeywords": "inventar",
  };
  const t = (key: string) => german[key] ?? key;

  it.each([
    ["neu", ["new-shift", "add-staff"]],
    ["NEU", ["new-shift", "add-staff"]],
    ["inventar", ["check-inventory"]],
    ["zzz", []],
  ])("%j finds %j", (query, ids) => {
    expect(
      filterCommands(commands, query, t)
        .filter((c) => c.section === "functions")
        .map((c) => c.id),
    ).toEqual(ids);
  });

  it("an empty query keeps all commands in order, functions first", () => {
    const all = filterCommands(commands, "", t);
    expect(all).toHaveLength(18);
    expect(all.slice(0, 3).map((c) => c.section)).toEqual(["functions", "functions", "functions"]);
  });
});

describe("notification badge", () => {
  const list = Array.from({ length: 12 }, (_, i) => ({ id: String(i), is_read: i === 0 }));
  it("counts unread entries not marked locally, 9+ above nine", () => {
    expect(unreadCount(list, new Set())).toBe(11);
    expect(badgeText(unreadCount(list, new Set()))).toBe("9+");
    expect(badgeText(9)).toBe("9");
    expect(unreadCount(list, new Set(list.map((n) => n.id)))).toBe(0);
    expect(unreadCount([{ id: "x" }], new Set())).toBe(0);
  });
});

describe("one registry for every menu", () => {
  const registry = enabledPages(pageRegistry, off);

  it("the palette keeps its order: functions, then navigation", () => {
    expect(commands.map((c) => c.id)).toEqual([
      "new-shift",
      "add-staff",
      "check-inventory",
      "go-start",
      "go-arbeitszeiten",
      "go-schichten",
      "go-reporting",
      "go-verfuegbarkeiten",
      "go-mitarbeiter",
      "go-checklisten",
      "go-lohnauswertung",
      "go-dokumente",
      "go-inventar",
      "go-veranstaltungen",
      "go-quillet",
      "go-einstellungen",
      "go-quib",
      "go-feedback",
    ]);
    expect(commands.find((c) => c.id === "go-reporting")).toMatchObject({
      label: "nav.reporting",
      path: "/dashboard/reporting",
    });
  });

  it("the bottom bar has its five destinations with their short labels", () => {
    expect(navigation.bottomBarItems(registry).map((i) => [i.path, i.label])).toEqual([
      ["/dashboard", "nav.uebersicht"],
      ["/dashboard/schichten", "nav.schichtenShort"],
      ["/dashboard/quib", "nav.quib"],
      ["/dashboard/mitarbeiter", "nav.section.team"],
      ["/dashboard/analyse", "nav.analyse"],
    ]);
    const more = moreSheetItems(off).map((i) => i.path);
    expect(more).not.toContain("/dashboard/onboarding");
    expect(more).toEqual(expect.arrayContaining(["/dashboard/lohnauswertung", "/dashboard/import"]));
  });

  it.each([
    ["/dashboard/schichten", "new-shift", "cta.newShift"],
    ["/dashboard/reservierungen", "new-reservation", "cta.new"],
    ["/dashboard/reservierungen/kontakte", "new-contact", "cta.newContact"],
    ["/dashboard/schichten/extra", undefined, undefined],
    ["/dashboard/arbeitszeiten", undefined, undefined],
  ])("the header action of %s is %s", (path, id, label) => {
    const action = titles.pageActionOf(registry, path);
    expect(action?.id).toBe(id);
    expect(action?.label).toBe(label);
  });

  it("addresses, palette ids and action ids are each used once", () => {
    const repeated = (values: string[]) => values.filter((v, i) => values.indexOf(v) !== i);
    expect(repeated(pageRegistry.pages.map((p) => p.path))).toEqual([]);
    expect(repeated(commands.map((c) => c.id))).toEqual([]);
    expect(repeated(pageRegistry.pages.flatMap((p) => (p.action ? [p.action.id] : [])))).toEqual([]);
  });

  it("a page either shows or forwards, and every sidebar link names a known section", () => {
    const sectionIds = new Set([...pageRegistry.sections.map((s) => s.id), "bottom"]);
    for (const page of pageRegistry.pages) {
      expect(Boolean(page.page) !== Boolean(page.redirect), page.path).toBe(true);
      if (page.nav) expect(sectionIds.has(page.nav.section), page.path).toBe(true);
    }
  });
});

import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, signIn, waitReady } from "./support/browser";
import { repoRoot, startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

const sidebarLinks = (page: Page) =>
  page
    .getByTestId("sidebar")
    .getByRole("link")
    .evaluateAll((links) => links.map((a) => a.getAttribute("href")));

function catalogue(code: string): Record<string, string> {
  const read = (path: string) => {
    try {
      return JSON.parse(readFileSync(join(repoRoot, path), "utf8")) as Record<string, string>;
    } catch {
      return {};
    }
  };
  return { ...read(`ui/i18n/${code}.json`), ...read(`ui/i18n/extra/${code}.json`) };
}

describe("the shell per role", () => {
  it("an owner sees every section; light and dark screenshots; dark survives reload", async () => {
    const { context, page, problems } = await newPage(browser);
    await signIn(page, service.url, "Katrin Albrecht", "111111");
    const links = await sidebarLinks(page);
    expect(links).toEqual(
      expect.arrayContaining(["/dashboard/analyse", "/dashboard/mitarbeiter", "/dashboard/onboarding"]),
    );
    expect(links).not.toContain("/dashboard/kassenbuch");
    await page.getByTestId("uebersicht-page").getByRole("heading", { level: 1 }).waitFor();
    await screenshot(page, "shell-light");

    // A collapsed section stays collapsed across reloads.
    await page.getByRole("button", { name: "Wissen & Training" }).click();
    expect(await page.getByTestId("sidebar").getByRole("link", { name: "Handbücher" }).count()).toBe(0);
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem("qlt-nav-sections"))) ?? "{}")).toMatchObject({
      wissen: false,
      lager: true,
    });

    await page.getByTestId("theme-switch").click();
    expect(await page.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
    await page.reload();
    await waitReady(page);
    expect(await page.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
    expect(await page.getByTestId("theme-switch").getAttribute("aria-label")).toBe("Zum hellen Modus wechseln");
    await page.getByTestId("sidebar").waitFor();
    expect(await page.getByTestId("sidebar").getByRole("link", { name: "Handbücher" }).count()).toBe(0);
    await screenshot(page, "shell-dark");
    // Status tints turn translucent on dark surfaces, except inside an area marked to stay light.
    const tints = await page.evaluate(() => {
      const probe = (html: string) => {
        const host = document.createElement("div");
        host.innerHTML = html;
        document.body.append(host);
        const el = host.querySelector("[data-probe]") as HTMLElement;
        const style = getComputedStyle(el);
        const result = [style.backgroundColor, style.color];
        host.remove();
        return result;
      };
      return {
        dark: probe('<div data-probe class="bg-red-100 text-red-700"></div>'),
        light: probe('<div class="stay-light"><div data-probe class="bg-red-100 text-red-700"></div></div>'),
      };
    });
    expect(tints.dark).toEqual(["rgba(239, 68, 68, 0.18)", "rgb(252, 165, 165)"]);
    expect(tints.light[0]).not.toBe("rgba(239, 68, 68, 0.18)");
    // The document's inline script ran under the policy (the dark class came from it), and nothing was refused.
    expect(problems).toEqual([]);
    await context.close();
  });

  it("staff: no accounting routes, and a guarded address shows Kein Zugriff", async () => {
    const { context, page } = await newPage(browser);
    await signIn(page, service.url, "Lena Hoffmann", "444444");
    const links = await sidebarLinks(page);
    for (const hidden of [
      "analyse",
      "mitarbeiter",
      "lohnauswertung",
      "abrechnung",
      "dokumente",
      "import",
      "onboarding",
      "exporte",
    ]) {
      expect(links).not.toContain(`/dashboard/${hidden}`);
    }
    expect(links).toEqual(expect.arrayContaining(["/dashboard/schichten", "/dashboard/einstellungen"]));
    await page.goto(`${service.url}/dashboard/analyse`);
    await page.getByText("Kein Zugriff").waitFor();
    await page.getByText("Diese Ansicht ist nur für Inhaber und Manager sichtbar.").waitFor();
    await context.close();
  });

  it("accounting: its own list; reporting leads through its redirect to the guard", async () => {
    const { context, page } = await newPage(browser);
    await signIn(page, service.url, "Sabine Krüger", "333333");
    expect(await sidebarLinks(page)).toEqual([
      "/dashboard/lohnauswertung",
      "/dashboard/reporting",
      "/dashboard/exporte",
      "/dashboard/einstellungen",
    ]);
    await page.getByTestId("sidebar").getByRole("link", { name: "Umsatz" }).click();
    await page.waitForURL(/\/dashboard\/analyse\?tab=personalkosten$/);
    await page.getByText("Kein Zugriff").waitFor();
    await page.getByTestId("sidebar").getByRole("link", { name: "Exporte" }).click();
    await page.getByRole("heading", { name: "Exporte" }).waitFor();
    expect(await page.getByText("Kein Zugriff").count()).toBe(0);
    // The cash book is switched off in this build: its address falls through to the start page.
    await page.goto(`${service.url}/dashboard/kassenbuch`);
    await page.waitForURL(`${service.url}/dashboard`);
    await context.close();
  });

  it("the account menu's language choice switches at once: English, then Arabic right to left", async () => {
    const en = catalogue("en");
    const { context, page } = await newPage(browser);
    await signIn(page, service.url, "Jonas Becker", "222222");
    await page.getByTestId("account-menu").click();
    await page.getByTestId("language-choice").selectOption("en");
    await page.waitForFunction(() => document.documentElement.lang === "en");
    await page
      .getByTestId("sidebar")
      .getByText(en["nav.section.team"] ?? "Team", { exact: true })
      .waitFor();
    expect(await page.evaluate(() => document.documentElement.dir)).toBe("ltr");

    const ar = catalogue("ar");
    await page.getByTestId("language-choice").selectOption("ar");
    await page.waitForFunction(() => document.documentElement.dir === "rtl");
    await page
      .getByTestId("sidebar")
      .getByText(ar["nav.section.team"] ?? "", { exact: true })
      .waitFor();
    await page.getByTestId("account-menu").click();
    await screenshot(page, "shell-arabic");
    await page.reload();
    await waitReady(page);
    expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir])).toEqual([
      "ar",
      "rtl",
    ]);
    await context.close();
  });

  it("Ctrl+K opens the palette, the filter narrows it, Enter navigates", async () => {
    const { context, page } = await newPage(browser);
    await signIn(page, service.url, "Jonas Becker", "222222");
    // The palette button names the key that opens it on this (non-Mac) system.
    expect(await page.getByTestId("palette-shortcut").textContent()).toBe("Ctrl+K");
    await page.keyboard.press("Control+k");
    const input = page.getByPlaceholder("Suche & Quillet Aktionen...");
    await input.waitFor();
    await input.fill("inventar");
    await page.keyboard.press("Enter");
    await page.waitForURL(`${service.url}/dashboard/inventar`);
    expect(await input.count()).toBe(0);
    await page.keyboard.press("Control+k");
    await input.waitFor();
    await page.keyboard.press("Escape");
    await input.waitFor({ state: "detached" });

    // The header's page action is the page's own: a page that does not handle it yet shows none.
    await page.getByRole("heading", { name: "Inventar" }).waitFor();
    expect(await page.getByRole("banner").getByRole("button", { name: "Artikel hinzufügen" }).count()).toBe(0);
    await page.getByTestId("sidebar").getByRole("link", { name: "Schichtplan" }).click();
    await page.getByRole("banner").getByRole("button", { name: "Schicht eintragen" }).click();
    await page.getByRole("dialog", { name: "Schicht hinzufügen" }).waitFor();
    await page.keyboard.press("Escape");
    await page.getByRole("dialog", { name: "Schicht hinzufügen" }).waitFor({ state: "detached" });

    // The bell shows the demo's notices (shell-notifications.test.ts follows one through).
    await page.getByRole("button", { name: "Benachrichtigungen" }).click();
    await page.getByText("Quillet wurde aktualisiert").waitFor();
    await context.close();
  });

  it("narrow windows get the bottom bar and the Mehr sheet", async () => {
    const { context, page } = await newPage(browser, { width: 390, height: 844 });
    await signIn(page, service.url, "Katrin Albrecht", "111111");
    await page.getByTestId("bottom-bar").waitFor();
    expect(await page.getByTestId("sidebar").isVisible()).toBe(false);
    await page.getByTestId("uebersicht-page").getByRole("heading", { level: 1 }).waitFor();
    await screenshot(page, "shell-narrow");
    await page.getByRole("button", { name: "Mehr" }).click();
    await page.getByRole("dialog").getByRole("link", { name: "Inventar" }).click();
    await page.waitForURL(`${service.url}/dashboard/inventar`);
    await context.close();
  });
});

describe("web delivery", () => {
  it("the service worker answers the icons from its cache and leaves the API to the network", async () => {
    const { context, page } = await newPage(browser, { serviceWorkers: true });
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.reload();
    await waitReady(page);
    const answers = await page.evaluate(async () => {
      const icon = await fetch("/icons/icon-192.png");
      const api = await fetch("/api/v1/sv/notifications");
      return { icon: icon.status, api: api.status };
    });
    expect(answers).toEqual({ icon: 200, api: 401 });
    const cached = await page.evaluate(async () => {
      const cache = await caches.open("qlt-owner-dashboard-v1");
      return (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
    });
    expect(cached).toEqual(["/favicon.ico", "/icons/icon-192.png", "/icons/icon-512.png", "/manifest.webmanifest"]);
    const fromWorker: Record<string, boolean> = {};
    page.on("response", (r) => (fromWorker[new URL(r.url()).pathname] = r.fromServiceWorker()));
    await page.evaluate(() => Promise.all([fetch("/icons/icon-192.png"), fetch("/api/v1/sv/venue")]));
    expect(fromWorker["/icons/icon-192.png"]).toBe(true);
    expect(fromWorker["/api/v1/sv/venue"]).toBe(false);
    await context.close();
  });
});

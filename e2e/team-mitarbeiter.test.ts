import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, looks, newPage, saveDownload, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
const owner = ["Katrin Albrecht", "111111"] as const;
// The demo venue keeps Berlin's clock.
const today = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Berlin" }).format(new Date());
const germanToday = today.split("-").reverse().join(".");

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

async function openDirectory(page: Page) {
  await page.goto(`${service.url}/dashboard/mitarbeiter`);
  await page.getByTestId("staff-row").first().waitFor();
}

const row = (page: Page, name: string) => page.getByTestId("staff-row").filter({ hasText: name });

async function openProfile(page: Page, lastName: string) {
  await row(page, lastName).first().click();
  await page.getByTestId("profile-drawer").waitFor();
}

describe("staff directory", () => {
  it("creates a person who can then sign in with their PIN", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await page.getByRole("button", { name: "Mitarbeiter hinzufügen" }).first().click();
      const dialog = page.getByTestId("create-staff-dialog");

      // A four-digit PIN would lock the person out of the six-digit sign-in: refused before sending.
      await dialog.getByPlaceholder("Max", { exact: true }).fill("Mara");
      await dialog.getByPlaceholder("Mustermann").fill("Neumeister");
      await dialog.getByLabel("PIN (6 Ziffern) *").fill("1234");
      await dialog.getByRole("button", { name: "Speichern →" }).click();
      await dialog.getByText("Genau 6 Ziffern").waitFor();

      await dialog.getByLabel("PIN (6 Ziffern) *").fill("864209");
      await dialog.getByLabel("Anstellungsverhältnis").selectOption("vollzeit");
      await dialog.getByLabel("Theke").check();
      await dialog.getByLabel("Rolle").selectOption("bartender");
      await screenshot(page, "team-mitarbeiter-create-filled");
      await dialog.getByRole("button", { name: "Speichern →" }).click();
      await dialog.waitFor({ state: "detached" });

      await row(page, "Neumeister").waitFor();
      expect(await row(page, "Neumeister").textContent()).toContain("Vollzeit");

      const other = await newPage(browser, { width: 1280, height: 800 });
      try {
        await signIn(other.page, service.url, "Mara Neumeister", "864209");
        expect(other.page.url()).toBe(`${service.url}/dashboard`);
      } finally {
        await other.context.close();
      }
    } finally {
      await context.close();
    }
  });

  it("makes an invitation code and shows it as a QR code", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await page.getByRole("button", { name: "Mitarbeiter hinzufügen" }).first().click();
      const dialog = page.getByTestId("create-staff-dialog");
      await dialog.getByRole("tab", { name: "Link" }).click();
      await dialog.getByRole("button", { name: "Einladungscode erstellen" }).click();
      await dialog.getByTestId("invite-qr").waitFor();
      await screenshot(page, "team-mitarbeiter-invite");
      expect(await dialog.getByTestId("invite-result").locator("code").textContent()).toMatch(
        /^INVITE:.+\|VENUE:DEMO$/,
      );
    } finally {
      await context.close();
    }
  });

  it("records one person's sick day: their profile and the shift plan show it on that person only", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await openProfile(page, "Zimmermann");
      await page.getByTestId("profile-drawer").getByRole("tab", { name: "Abwesenheit" }).click();
      await page.getByRole("button", { name: "Abwesenheit eintragen" }).click();
      const dialog = page.getByTestId("absence-dialog");
      await dialog.getByLabel("Typ").selectOption("krank");
      await dialog.getByTestId("absence-from").fill(germanToday);
      await dialog.getByTestId("absence-to").fill(germanToday);
      await dialog.getByRole("button", { name: "Eintragen →" }).click();
      await dialog.waitFor({ state: "detached" });
      await page
        .getByTestId("absence-entry")
        .filter({ hasText: "Krankheit" })
        .filter({ hasText: germanToday.slice(0, 2) })
        .first()
        .waitFor();

      await page.goto(`${service.url}/dashboard/schichten`);
      const dot = (name: string) =>
        page.locator(
          `[data-testid="grid-cell"][data-staff-name="${name}"][data-day="${today}"] [data-testid="availability-dot"]`,
        );
      await page.getByTestId("grid-cell").first().waitFor();
      const toggle = page.getByTestId("availability-toggle");
      if ((await dot("Paul Zimmermann").count()) === 0 && (await toggle.count()) > 0) await toggle.click();
      await dot("Paul Zimmermann").waitFor();
      expect(await dot("Paul Zimmermann").getAttribute("data-absent")).toBe("true");
      expect(await dot("Sophie Wagner").getAttribute("data-absent")).toBe("false");
    } finally {
      await context.close();
    }
  });

  it("changes one master-data field and deactivates a member", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    page.on("dialog", (d) => void d.accept());
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await openProfile(page, "Lehmann");
      const drawer = page.getByTestId("profile-drawer");
      await drawer.getByRole("tab", { name: "Stammdaten" }).click();
      await drawer.getByRole("button", { name: "Bearbeiten" }).click();
      await drawer.getByLabel("Stadt").fill("Leipzig");
      await drawer.getByRole("button", { name: "Speichern" }).click();
      await page.getByText("✓ Änderungen gespeichert").waitFor();
      expect(await drawer.getByLabel("Stadt").inputValue()).toBe("Leipzig");

      await drawer.getByRole("button", { name: "Abmelden" }).click();
      await drawer.getByText("Abgemeldet").first().waitFor();
      await page.keyboard.press("Escape");
      expect(await row(page, "Lehmann").textContent()).toContain("Inaktiv");
    } finally {
      await context.close();
    }
  });

  it("files a document, opens it with the session's rights, and refuses a file that is no document", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await openProfile(page, "Fischer");
      const drawer = page.getByTestId("profile-drawer");
      await drawer.getByRole("tab", { name: "Dokumente" }).click();
      const tab = drawer.getByTestId("documents-tab");
      const picker = tab.locator('input[type="file"]');
      const pdf = Buffer.from("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");
      await picker.setInputFiles({ name: "Arbeitsvertrag.pdf", mimeType: "application/pdf", buffer: pdf });
      const filed = tab.getByTestId("staff-document").filter({ hasText: "Arbeitsvertrag.pdf" });
      await filed.waitFor();

      // The file's address alone opens nothing; the page fetches it with the session's token.
      const bare = await page.evaluate(async () => (await fetch("/api/v1/sv/staff/documents/x/file")).status);
      expect(bare).toBe(401);
      const dir = mkdtempSync(join(tmpdir(), "quillet-doc-"));
      const saved = await saveDownload(page, filed, dir);
      expect(saved.name).toBe("Arbeitsvertrag.pdf");
      expect(readFileSync(saved.path).subarray(0, 5).toString()).toBe("%PDF-");

      await picker.setInputFiles({ name: "notiz.pdf", mimeType: "application/pdf", buffer: Buffer.from("kein pdf") });
      await page
        .getByRole("status")
        .or(page.getByRole("alert"))
        .filter({ hasText: /PDF|Dateityp|Format/ })
        .first()
        .waitFor();
      expect(await tab.getByTestId("staff-document").filter({ hasText: "notiz.pdf" }).count()).toBe(0);
    } finally {
      await context.close();
    }
  });

  it("confirms a pay rate only when there is one to confirm", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openDirectory(page);
      await openProfile(page, "Fischer");
      const drawer = page.getByTestId("profile-drawer");
      await drawer.getByRole("tab", { name: "Lohn" }).click();
      const tab = drawer.getByTestId("payroll-tab");
      await tab.getByText("Satz noch nicht bestätigt", { exact: false }).waitFor();

      await tab.getByRole("button", { name: "Bearbeiten" }).click();
      await tab.getByLabel("Stundenlohn (€)").fill("");
      await tab.getByRole("button", { name: "Speichern" }).click();
      await tab.getByText("Ohne Stundenlohn oder Monatslohn gibt es keinen Satz zu bestätigen.").waitFor();

      await tab.getByLabel("Stundenlohn (€)").fill("16.25");
      await tab.getByRole("button", { name: "Speichern" }).click();
      await page.getByText("✓ Lohnregeln gespeichert").waitFor();
      await tab.getByText("✓ bestätigt").waitFor();
      expect(await tab.getByText("Satz noch nicht bestätigt", { exact: false }).count()).toBe(0);
    } finally {
      await context.close();
    }
  });

  it("offers a manager only the roles of daily work", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, "Jonas Becker", "222222");
      await openDirectory(page);
      await page.getByRole("button", { name: "Mitarbeiter hinzufügen" }).first().click();
      const roles = await page
        .getByTestId("create-staff-dialog")
        .getByLabel("Rolle")
        .locator("option")
        .allTextContents();
      expect(roles).not.toContain("Inhaber");
      expect(roles).not.toContain("Manager");
      await page.keyboard.press("Escape");
      await openProfile(page, "Hoffmann");
      expect(await page.getByTestId("role-grant").count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

describe("the directory in every language and theme", () => {
  it.each(looks)("shows the list, the dialogs and each profile tab (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openDirectory(page);
      const shot = (name: string) => screenshot(page, `team-mitarbeiter-${name}-${locale}-${theme}`);
      await page.getByTestId("staff-row").nth(1).locator('input[type="checkbox"]').check();
      await page.getByTestId("selection-bar").waitFor();
      await shot("list");

      await page
        .getByRole("button", { name: locale === "de" ? "Mitarbeiter hinzufügen" : "Add staff" })
        .first()
        .click();
      await shot("create");
      await page.keyboard.press("Escape");

      await openProfile(page, "Hoffmann");
      const drawer = page.getByTestId("profile-drawer");
      const tabs = await drawer.getByRole("tab").all();
      const names = ["overview", "master", "absence", "documents", "payroll"];
      for (const [index, tab] of tabs.entries()) {
        await tab.click();
        await page.waitForTimeout(300);
        await shot(`profile-${names[index]}`);
      }
      await drawer.getByRole("tab").nth(2).click();
      await drawer
        .getByRole("button")
        .filter({ hasText: locale === "de" ? "Abwesenheit eintragen" : /absence/i })
        .click();
      await page.getByTestId("absence-dialog").waitFor();
      await shot("absence-dialog");
    } finally {
      await context.close();
    }
  });
});

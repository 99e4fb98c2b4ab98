import { readFileSync } from "node:fs";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, saveDownload, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const downloads = mkdtempSync(join(tmpdir(), "quillet-team-downloads-"));

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page } = await newPage(browser, { width: 1440, height: 900 }));
  await signIn(page, service.url, "Katrin Albrecht", "111111");
  await page.goto(`${service.url}/dashboard/arbeitszeiten`);
  await page.getByTestId("working-time-row").first().waitFor();
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

/** A tab by its title; the count it may carry follows the title in its name. */
const tab = (name: string) => page.getByRole("tab", { name: new RegExp(`^${name}\\s*\\d*$`) }).click();

async function exportFile(entry: string): Promise<string> {
  await page.getByTestId("export-menu").click();
  return (await saveDownload(page, page.getByRole("button", { name: entry }), downloads)).path;
}

describe("working hours of the current week", () => {
  it("lists the week and exports its CSV and the payroll workbook", async () => {
    await screenshot(page, "team-hours-all");
    const csv = readFileSync(await exportFile("CSV exportieren"), "utf8")
      .replace(/^\uFEFF/, "")
      .split("\n");
    expect(csv[0]).toBe('"Vorname";"Nachname";"Start";"Ende";"Arbeitsbereich";"Status";"Stunden"');
    expect(csv.length).toBe((await page.getByTestId("working-time-row").count()) + 1);
    await page.getByText("CSV Export gestartet").waitFor();

    // Scrolled to the end of the list, the confirmation still shows inside the window.
    await page.getByTestId("working-time-row").last().scrollIntoViewIfNeeded();
    const workbook = readFileSync(await exportFile("Lohn-Vorbereitung exportieren"));
    expect(workbook.subarray(0, 2).toString("latin1")).toBe("PK");
    expect(workbook.length).toBeGreaterThan(1000);
    const toast = page.getByTestId("toast-region").getByText("Lohn-Vorbereitung exportiert");
    await toast.waitFor();
    const box = (await toast.boundingBox())!;
    expect(box.y).toBeGreaterThan(0);
    expect(box.y + box.height).toBeLessThan(page.viewportSize()!.height);
  });

  it("approves a clock entry waiting for review", async () => {
    await tab("Zeitfreigabe");
    const rows = page.getByTestId("approval-row");
    await rows.first().waitFor();
    await screenshot(page, "team-hours-approval");
    const before = await rows.count();
    // One's own entries are reviewed by somebody else, so the owner picks a colleague's.
    const entry = rows.filter({ hasNotText: "Katrin Albrecht" }).first();
    await entry.getByRole("button", { name: "Genehmigen" }).click();
    await expect.poll(() => rows.count()).toBe(before - 1);
  });

  it("shows the correction requests", async () => {
    await tab("Korrektur-Freigaben");
    await page.getByTestId("correction-row").first().waitFor();
    await screenshot(page, "team-hours-corrections");
  });

  it("corrects a clock entry directly", async () => {
    await tab("Stempeluhr");
    const row = page.getByTestId("history-row").filter({ hasNotText: "Katrin Albrecht" }).first();
    await row.waitFor();
    // Every state the service reports reads as a German word, none as its raw value.
    const states = await page.getByTestId("history-row").locator("td:nth-child(7)").allTextContents();
    expect(states.filter((s) => /^(open|completed|approved|disputed)$/.test(s.trim()))).toEqual([]);
    expect(states.some((s) => s.includes("Eingestempelt"))).toBe(true);
    await screenshot(page, "team-hours-clock");
    await row.getByTestId("correct-entry").click();
    const dialog = page.getByTestId("correction-dialog");
    const apply = dialog.getByTestId("correction-apply");
    expect(await apply.isDisabled()).toBe(true); // a reason is required
    await dialog.getByTestId("correction-reason").fill("Ausstempeln vergessen, Ende laut Schichtplan");
    await apply.click();
    await dialog.waitFor({ state: "detached" });
  });
});

describe("on a computer set to English and to New York's time", () => {
  /** A moment on the venue's clock (Europe/Berlin) as a language writes it. */
  const venueClock = (instant: string, locale: string, options: Intl.DateTimeFormatOptions) =>
    new Intl.DateTimeFormat(`${locale}-u-nu-latn`, { timeZone: "Europe/Berlin", ...options })
      .format(new Date(instant))
      .replace(/\u200e|\u200f/g, "");
  const germanTime = (instant: string) => venueClock(instant, "de", { hour: "2-digit", minute: "2-digit" });

  it("the correction dialog reads and writes the venue's clock in the interface's language", async () => {
    const away = await browser.newContext({
      viewport: { width: 1440, height: 900 },
      locale: "en-US",
      timezoneId: "America/New_York",
    });
    try {
      const abroad = await away.newPage();
      await signIn(abroad, service.url, "Katrin Albrecht", "111111");
      await abroad.goto(`${service.url}/dashboard/arbeitszeiten`);
      const history = abroad.waitForResponse((answer) => answer.url().includes("/api/v1/sv/timeclock/history"));
      await abroad.getByRole("tab", { name: "Stempeluhr", exact: true }).click();
      // The table keeps the service's order, so its first colleague's row is this entry.
      const { entries } = (await (await history).json()) as { entries: { staff_name: string; clock_in: string }[] };
      const entry = entries.find((e) => e.staff_name !== "Katrin Albrecht")!;
      const row = abroad.getByTestId("history-row").filter({ hasNotText: "Katrin Albrecht" }).first();
      await row.waitFor();
      expect(await row.locator("td:nth-child(3)").textContent()).toBe(germanTime(entry.clock_in));

      const open = async () => {
        await row.getByTestId("correct-entry").click();
        return abroad.getByTestId("correction-dialog");
      };
      let dialog = await open();
      const day = venueClock(entry.clock_in, "de", { day: "2-digit", month: "2-digit", year: "numeric" });
      expect(await dialog.getByTestId("correction-in-day").inputValue()).toBe(day);
      expect(await dialog.getByTestId("correction-in-time").inputValue()).toBe(germanTime(entry.clock_in));
      // New York's clock would read differently: the field does not follow the computer.
      expect(germanTime(entry.clock_in)).not.toBe(
        new Intl.DateTimeFormat("de", { timeZone: "America/New_York", hour: "2-digit", minute: "2-digit" }).format(
          new Date(entry.clock_in),
        ),
      );
      await screenshot(abroad, "team-hours-correction-dialog");

      await abroad.evaluate(() => localStorage.setItem("qlt_locale", "en"));
      await abroad.reload();
      await abroad.getByRole("tab", { name: "Time clock", exact: true }).click();
      dialog = await open();
      expect(await dialog.getByTestId("correction-in-day").inputValue()).toBe(
        venueClock(entry.clock_in, "en", { day: "2-digit", month: "2-digit", year: "numeric" }),
      );
      expect(await dialog.getByTestId("correction-in-time").inputValue()).toBe(
        venueClock(entry.clock_in, "en", { hour: "numeric", minute: "2-digit", hour12: true }),
      );
      await screenshot(abroad, "team-hours-correction-dialog-en");
    } finally {
      await away.close();
    }
  });
});

describe("a staff member", () => {
  it("is refused the working hours", async () => {
    const staff = await newPage(browser);
    await signIn(staff.page, service.url, "Lena Hoffmann", "444444");
    await staff.page.goto(`${service.url}/dashboard/arbeitszeiten`);
    await staff.page.getByText("Keine Berechtigung für diese Daten (Fehler 403).").waitFor();
    await staff.context.close();
  });
});

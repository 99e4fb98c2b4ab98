import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, looks, newPage, saveDownload, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
const owner = ["Katrin Albrecht", "111111"] as const;
const downloads = mkdtempSync(join(tmpdir(), "quillet-payroll-downloads-"));

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

/** The previous month: the demo's worked shifts lie behind today. */
async function openLastMonth(page: Page) {
  await page.goto(`${service.url}/dashboard/lohnauswertung`);
  await page.getByTestId("payroll-month-title").waitFor();
  await page.getByRole("button", { name: /Vorheriger Monat|Previous month/ }).click();
  await page.getByTestId("payroll-row").first().waitFor();
}

describe("payroll evaluation", () => {
  it("reads a month's payroll and exports it", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openLastMonth(page);
      const title = (await page.getByTestId("payroll-month-title").textContent())!;
      const rows = await page.getByTestId("payroll-row").count();

      const raw = await saveDownload(page, page.getByRole("button", { name: "Lohndaten (CSV)" }), downloads);
      expect(raw.name).toBe(`Lohn-Rohdaten_${title.replace(" ", "_")}.csv`);
      const rawLines = readFileSync(raw.path, "utf8").split("\n");
      expect(rawLines[0]).toBe(
        '\uFEFF"Mitarbeiter";"Bereich";"Stunden";"Stundenlohn";"Schichten";"Bruttolohn";"Nettolohn (geschaetzt, 82%)";"Lohnsteuer (geschaetzt, 18%)"',
      );
      expect(rawLines.length).toBe(rows + 1);
      await page.getByText("✓ Lohndaten-Export gestartet").waitFor();

      const plain = await saveDownload(page, page.getByRole("button", { name: "CSV", exact: true }), downloads);
      expect(plain.name).toBe(`Lohnauswertung_${title.replace(" ", "_")}.csv`);
      expect(readFileSync(plain.path, "utf8").split("\n")[1]).toMatch(
        /^"[^"]+","[^"]*","\d+\.\d","\d+\.\d\d","\d+","\d+\.\d\d","\d+\.\d\d","\d+\.\d\d"$/,
      );

      const workbook = await saveDownload(
        page,
        page.getByRole("button", { name: "Lohn-Vorbereitung exportieren" }),
        downloads,
      );
      expect(readFileSync(workbook.path).subarray(0, 2).toString("latin1")).toBe("PK");

      // The estimates open below a row; the summary groups the rows.
      await page.getByTestId("payroll-row").first().click();
      await page.getByText("Nettolohn (Schätzung)").waitFor();
      await page.getByRole("button", { name: "Lohn-Zusammenfassung" }).click();
      await page.getByTestId("payroll-summary").getByText("Nach Vertragstyp").waitFor();
    } finally {
      await context.close();
    }
  });

  it.each(looks)("shows the page and its summary (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openLastMonth(page);
      await page.getByTestId("payroll-row").first().click();
      await screenshot(page, `team-lohnauswertung-${locale}-${theme}`);
      await page.getByTestId("payroll-footer").getByRole("button").click();
      await page.getByTestId("payroll-summary").waitFor();
      await screenshot(page, `team-lohnauswertung-summary-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, looks, newPage, saveDownload, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { readWorkbook } from "./support/xlsx";

let service: RunningService;
let browser: Browser;
const downloads = mkdtempSync(join(tmpdir(), "quillet-exporte-"));

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

/** The month before the venue's current one, with its first and last day. */
function previousMonth(): { from: string; to: string } {
  const today = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Berlin" }).format(new Date());
  const [y, m] = today.split("-").map(Number) as [number, number];
  const first = new Date(Date.UTC(y, m - 2, 1));
  const last = new Date(Date.UTC(y, m - 1, 0));
  return { from: first.toISOString().slice(0, 10), to: last.toISOString().slice(0, 10) };
}

async function download(page: Page): Promise<{ name: string; bytes: Buffer }> {
  const { path, name } = await saveDownload(page, page.getByTestId("lohn-export"), downloads);
  return { name, bytes: readFileSync(path) };
}

describe("the accounting office", () => {
  it("reaches the payroll workbook from its own sidebar and downloads last month's", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Sabine Krüger", "333333");
      const sidebar = page.locator("aside");
      await sidebar.getByRole("link", { name: "Exporte" }).click();
      await page.getByTestId("lohn-card").waitFor();
      expect(await page.getByRole("heading", { name: "Exporte", exact: true }).count()).toBe(1);
      // Only the card that works: no announced or invented ones.
      expect(await page.locator("article").count()).toBe(1);

      const month = previousMonth();
      const asked = page.waitForRequest((r) => r.url().includes("/timeclock/export/lohn"));
      const file = await download(page);
      const query = new URL((await asked).url()).searchParams;
      expect([query.get("date_from"), query.get("date_to")]).toEqual([month.from, month.to]);
      expect(file.bytes.subarray(0, 2).toString("latin1")).toBe("PK");
      expect(file.name).toContain(month.from);
      const summary = readWorkbook(file.bytes).get("Lohn-Vorbereitung")!;
      expect(summary.flat().join(" ")).toContain("Bar Quillet Demo");
      await page.getByText("Lohn-Vorbereitung exportiert").waitFor();

      // Another month: the leap-year rule and the month's own range come with the arrows.
      await page.getByRole("button", { name: "Vorheriger Monat" }).click();
      const range = (await page.getByTestId("lohn-range").textContent())!;
      expect(range).toMatch(/^01\.\d{2}\.\d{4} – (28|29|30|31)\.\d{2}\.\d{4}$/);
    } finally {
      await context.close();
    }
  });

  it("is told in the card when the download fails, and can try again", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Sabine Krüger", "333333");
      await page.goto(`${service.url}/dashboard/exporte`);
      await page.getByTestId("lohn-card").waitFor();
      // The connection drops on the way to the service.
      await page.route("**/timeclock/export/lohn*", (route) => route.abort("connectionreset"));
      await page.getByTestId("lohn-export").click();
      await page.getByTestId("lohn-card").getByRole("alert").waitFor();
      expect(await page.getByTestId("lohn-card").getByRole("alert").textContent()).toBe(
        "Export fehlgeschlagen. Bitte später erneut versuchen.",
      );
      expect(await page.getByTestId("lohn-export").isEnabled()).toBe(true);
      await page.unroute("**/timeclock/export/lohn*");
      const file = await download(page);
      expect(file.bytes.subarray(0, 2).toString("latin1")).toBe("PK");
      expect(await page.getByTestId("lohn-card").getByRole("alert").count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

describe("other roles", () => {
  it("a staff member neither sees the exports nor opens them", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Lena Hoffmann", "444444");
      expect(await page.locator("aside").getByRole("link", { name: "Exporte" }).count()).toBe(0);
      await page.goto(`${service.url}/dashboard/exporte`);
      await page.getByText("Kein Zugriff").waitFor();
      expect(await page.getByTestId("lohn-card").count()).toBe(0);
    } finally {
      await context.close();
    }
  });

  it.each(looks)("the owner opens them (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1280, height: 800 });
    try {
      await signIn(page, service.url, "Katrin Albrecht", "111111");
      await setLook(page, locale, theme);
      await page.goto(`${service.url}/dashboard/exporte`);
      await page.getByTestId("lohn-card").waitFor();
      await page.getByTestId("lohn-month").waitFor();
      await screenshot(page, `finance-exporte-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

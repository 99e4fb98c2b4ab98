import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { callApi, launchBrowser, looks, newPage, saveDownload, screenshot, setLook, signIn } from "./support/browser";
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

async function download(page: Page, testId: string): Promise<{ name: string; bytes: Buffer }> {
  const { path, name } = await saveDownload(page, page.getByTestId(testId), downloads);
  return { name, bytes: readFileSync(path) };
}

async function openExports(page: Page, person: string, pin: string): Promise<void> {
  await signIn(page, service.url, person, pin);
  await page.goto(`${service.url}/dashboard/exporte`);
  await page.getByTestId("workbook-voller_bericht").getByTestId("last-export").waitFor();
}

describe("the owner", () => {
  it("exports the full report, opens it, and sees when it was made", async () => {
    const { context, page } = await newPage(browser);
    try {
      await openExports(page, "Katrin Albrecht", "111111");
      const card = page.getByTestId("workbook-voller_bericht");
      // The announced cards, payroll and the four period workbooks; no banner above them.
      expect(await page.locator("article").count()).toBe(8);
      expect(await page.getByText("in Vorbereitung").count()).toBe(0);

      const asked = page.waitForRequest((r) => r.url().includes("/reports/venue/export"));
      const file = await download(page, "workbook-voller_bericht-export");
      expect(new URL((await asked).url()).search).toBe("?period=month");
      expect(file.name).toMatch(/^bericht_\d{4}-\d{2}-01_\d{4}-\d{2}-\d{2}\.xlsx$/);
      const book = readWorkbook(file.bytes);
      expect([...book.keys()]).toEqual(["Übersicht", "Umsatz je Tag", "Kassenbuch", "Arbeitsstunden"]);
      const summary = book.get("Übersicht")!;
      expect(String(summary[0]![0])).toBe("Bericht Bar Quillet Demo");
      const gross = summary.find((row) => row[0] === "Umsatz brutto")![1] as number;
      const perDay = book.get("Umsatz je Tag")!;
      const sumRow = perDay[perDay.length - 1]!;
      expect(sumRow[0]).toBe("Summe");
      const days = perDay.slice(1, -1).reduce((sum, row) => sum + Math.round((row[1] as number) * 100), 0);
      expect(Math.round(gross * 100)).toBe(days);

      // The service recorded the export: the card names its time and who made it.
      await card.getByTestId("last-export").getByText("Katrin").waitFor();
      expect(await card.getByTestId("last-export").textContent()).toMatch(/\d{2}:\d{2}/);
      expect(await card.getByTestId("export-size").textContent()).toMatch(/^\d+\.\d KB$/);
    } finally {
      await context.close();
    }
  });

  it("picks a custom period with one day left empty, and gets the cash book's DATEV text", async () => {
    const { context, page } = await newPage(browser);
    try {
      await openExports(page, "Katrin Albrecht", "111111");
      const card = page.getByTestId("workbook-voller_bericht");
      await page.getByTestId("workbook-voller_bericht-period-custom").click();
      await page.getByTestId("workbook-voller_bericht-to").fill("");
      await page.getByTestId("workbook-voller_bericht-to").press("Tab");
      const asked = page.waitForRequest((r) => r.url().includes("/reports/venue/export"));
      const file = await download(page, "workbook-voller_bericht-export");
      const query = new URL((await asked).url()).searchParams;
      expect([...query.keys()]).toEqual(["date_from"]);
      // One end given: the period stays in that end's month.
      const from = query.get("date_from")!;
      const [year, month] = from.split("-").map(Number) as [number, number];
      const monthEnd = new Date(Date.UTC(year, month, 0)).toISOString().slice(0, 10);
      expect(file.name).toBe(`bericht_${from}_${monthEnd}.xlsx`);
      expect(await card.getByRole("alert").count()).toBe(0);

      const datev = await download(page, "export-datev-export");
      expect(datev.name).toMatch(/^Kassenbuch_DATEV_\d{4}-\d{2}-01_\d{4}-\d{2}-\d{2}\.csv$/);
      await page.getByTestId("export-datev").getByTestId("last-export").getByText("Katrin").waitFor();
    } finally {
      await context.close();
    }
  });

  it("is told in red when a workbook is not made, and the announced exports request nothing", async () => {
    const { context, page } = await newPage(browser);
    try {
      await openExports(page, "Katrin Albrecht", "111111");
      await page.getByTestId("workbook-schwundbuch-export").click();
      await page.getByTestId("workbook-schwundbuch-error").waitFor();
      expect(await page.getByTestId("workbook-voller_bericht").getByRole("alert").count()).toBe(0);

      const requests: string[] = [];
      page.on("request", (r) => requests.push(r.url()));
      await page.getByTestId("export-csv-export").click();
      expect(await page.getByTestId("export-csv-export").isDisabled()).toBe(true);
      await page.getByText("Export-Funktion wird demnächst verfügbar.").waitFor();
      expect(await page.getByTestId("export-csv-export").isEnabled()).toBe(true);
      expect(requests.filter((url) => url.includes("/api/"))).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

describe("the accounting office", () => {
  it("downloads last month's payroll workbook and sees its real size", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Sabine Krüger", "333333");
      await page.locator("aside").getByRole("link", { name: "Exporte" }).click();
      await page.getByTestId("lohn-card").waitFor();
      // No size is shown before a file was made.
      expect(await page.getByTestId("lohn-card").getByTestId("export-size").count()).toBe(0);

      const month = previousMonth();
      const asked = page.waitForRequest((r) => r.url().includes("/timeclock/export/lohn"));
      const file = await download(page, "lohn-card-export");
      const query = new URL((await asked).url()).searchParams;
      expect([query.get("date_from"), query.get("date_to")]).toEqual([month.from, month.to]);
      expect(file.name).toContain(month.from);
      expect(readWorkbook(file.bytes).get("Lohn-Vorbereitung")!.flat().join(" ")).toContain("Bar Quillet Demo");
      await page.getByText("Lohn-Vorbereitung exportiert").waitFor();
      const size = (await page.getByTestId("lohn-card").getByTestId("export-size").textContent())!;
      expect(size).toBe(`${(file.bytes.length / 1024).toFixed(1)} KB`);
      await page.getByTestId("lohn-card").getByTestId("last-export").getByText("Sabine").waitFor();
    } finally {
      await context.close();
    }
  });

  it("is told in the card when the download fails, and can try again", async () => {
    const { context, page } = await newPage(browser);
    try {
      await openExports(page, "Sabine Krüger", "333333");
      // The connection drops on the way to the service.
      await page.route("**/timeclock/export/lohn*", (route) => route.abort("connectionreset"));
      await page.getByTestId("lohn-card-export").click();
      await page.getByTestId("lohn-card").getByRole("alert").waitFor();
      expect(await page.getByTestId("lohn-card").getByRole("alert").textContent()).toBe(
        "Export fehlgeschlagen. Bitte später erneut versuchen.",
      );
      expect(await page.getByTestId("lohn-card-export").isEnabled()).toBe(true);
      await page.unroute("**/timeclock/export/lohn*");
      const file = await download(page, "lohn-card-export");
      expect(file.bytes.subarray(0, 2).toString("latin1")).toBe("PK");
      expect(await page.getByTestId("lohn-card").getByRole("alert").count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

describe("other roles", () => {
  it("a staff member neither sees the exports nor gets them from the service", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Lena Hoffmann", "444444");
      expect(await page.locator("aside").getByRole("link", { name: "Exporte" }).count()).toBe(0);
      for (const path of ["/api/v1/sv/reports/venue/export?period=month", "/api/v1/sv/exports/last"]) {
        expect((await callApi(page, "GET", path)).status, path).toBe(403);
      }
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
      await page.getByTestId("workbook-voller_bericht").getByTestId("last-export").waitFor();
      await page.getByTestId("lohn-month").waitFor();
      await screenshot(page, `finance-exporte-${locale}-${theme}`);
      // The full report with its own days, further down.
      await page.getByTestId("workbook-voller_bericht-period-custom").click();
      await screenshot(page, `finance-exporte-custom-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

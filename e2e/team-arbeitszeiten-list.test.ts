import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newPage, outputDir, screenshot, saveDownload, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const downloads = mkdtempSync(join(tmpdir(), "quillet-hours-list-"));

interface Row {
  status: string;
  staff_display_name: string;
  start: string | null;
  end: string | null;
}
let week: { shifts: Row[] };
let pending: { pending_count: number };
let corrections: { pending_count: number };

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page } = await newPage(browser, { width: 1280, height: 800 }));
  await signIn(page, service.url, "Katrin Albrecht", "111111");
  const answer = (path: string) =>
    page.waitForResponse((r) => r.url().includes(`/api/v1/sv${path}`)).then((r) => r.json());
  const reads = Promise.all([
    answer("/arbeitszeiten?"),
    answer("/timeclock/pending-review"),
    answer("/timeclock/corrections/pending"),
  ]);
  await page.goto(`${service.url}/dashboard/arbeitszeiten`);
  [week, pending, corrections] = await reads;
  await page.getByTestId("working-time-row").first().waitFor();
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

describe("the week's list at 1280 pixels", () => {
  it("counts the week's rows and both waiting lists on the tabs, before any tab is opened", async () => {
    expect(pending.pending_count).toBeGreaterThan(0);
    expect(corrections.pending_count).toBeGreaterThan(0);
    const count = (id: string) => page.getByTestId(`tab-count-${id}`).textContent();
    expect(await count("all")).toBe(String(week.shifts.length));
    expect(await count("zeitfreigabe")).toBe(String(pending.pending_count));
    expect(await count("korrekturen")).toBe(String(corrections.pending_count));
  });

  it("shows the time column inside the window, and the footer never covers the last row", async () => {
    const table = page.getByTestId("working-time-table");
    const header = table.locator("th", { hasText: "Zeit" });
    const box = (await header.boundingBox())!;
    expect(box.x + box.width).toBeLessThanOrEqual(1280);
    // Columns that would say the same on every row are gone; the break is the unpaid one, left out of the time.
    expect(await table.locator("th", { hasText: "Pause unbez." }).count()).toBe(1);
    for (const gone of ["Standort", "Typ", "Pause bez.", "Wert"]) {
      expect(await table.locator("th", { hasText: gone }).count()).toBe(0);
    }
    const last = page.getByTestId("working-time-row").last();
    // Scrolled to the very end, the footer sits below the list instead of over it.
    await page.locator("main").evaluate((main) => main.scrollTo(0, main.scrollHeight));
    const row = (await last.boundingBox())!;
    const footer = (await page.getByTestId("hours-footer").boundingBox())!;
    expect(row.y + row.height).toBeLessThanOrEqual(footer.y);
    await screenshot(page, "team-hours-1280-end");
    await page.getByTestId("working-time-row").first().scrollIntoViewIfNeeded();
  });
});

async function exportFile(entry: string): Promise<string> {
  await page.getByTestId("export-menu").click();
  return (await saveDownload(page, page.getByRole("button", { name: entry }), downloads)).path;
}

describe("the exports of the list", () => {
  it("writes a CSV that a German spreadsheet opens: BOM, semicolons, years, status, decimal hours", async () => {
    const bytes = readFileSync(await exportFile("CSV exportieren"));
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const lines = bytes.toString("utf8").slice(1).split("\n");
    expect(lines[0]).toBe('"Vorname";"Nachname";"Start";"Ende";"Arbeitsbereich";"Status";"Stunden"');
    expect(lines.length).toBe(week.shifts.length + 1);
    const fields = lines.slice(1).map((line) => line.slice(1, -1).split('";"'));
    for (const [i, row] of week.shifts.entries()) {
      const [, , start, , , status, hours] = fields[i]!;
      expect(start).toMatch(/^\d{2}\.\d{2}\.\d{4} \d{2}:\d{2}$/);
      // The service's wall-clock start, with the year.
      const [day, time] = row.start!.split("T");
      expect(start).toBe(`${day!.slice(8, 10)}.${day!.slice(5, 7)}.${day!.slice(0, 4)} ${time!.slice(0, 5)}`);
      if (row.status === "open" || row.status === "disputed") expect(hours).toBe("");
      else expect(hours).toMatch(/^\d+,\d{2}$/);
      expect(status).not.toMatch(/^(open|pending|confirmed|change_request|disputed)$/);
    }
    expect(fields.some((f) => f[5] === "Nicht erfasst" && f[6] === "")).toBe(true);
  });

  it("prints every row of the list with venue, week and totals, over as many pages as it takes", async () => {
    const rows = await page.getByTestId("working-time-row").count();
    await page.emulateMedia({ media: "print" });
    try {
      const sheet = page.getByTestId("hours-print-sheet");
      expect(await sheet.isVisible()).toBe(true);
      expect(await page.getByTestId("arbeitszeiten-page").isVisible()).toBe(false);
      expect(await sheet.getByTestId("print-row").count()).toBe(rows);
      const text = (await sheet.textContent())!;
      expect(text).toContain("Bar Quillet Demo");
      expect(text).toMatch(/KW \d+/);
      const totals = (await sheet.getByTestId("print-totals").textContent())!;
      // The same figures as the screen's footer.
      const footer = (await page.getByTestId("hours-footer").textContent())!;
      expect(totals.replace(/\s/g, "")).toBe(footer.replace(/\s/g, ""));
      expect(totals).toContain(`${rows} Schichten`);
      await page.screenshot({ path: join(outputDir, "team-hours-print.png"), fullPage: true });

      // A short paper forces page breaks: the rows go on, not cut off after the first page.
      const short = await page.pdf({ width: "210mm", height: "120mm" });
      const pages = (short.toString("latin1").match(/\/Type\s*\/Page[^s]/g) ?? []).length;
      expect(pages).toBeGreaterThan(2);
      const a4 = await page.pdf({ format: "A4" });
      expect((a4.toString("latin1").match(/\/Type\s*\/Page[^s]/g) ?? []).length).toBeGreaterThanOrEqual(1);
    } finally {
      await page.emulateMedia({ media: "screen" });
    }
  });
});

describe("an open page", () => {
  it("reads the week and both waiting lists again after 30 seconds", async () => {
    const { context: later, page: open } = await newPage(browser, { width: 1280, height: 800 });
    try {
      await open.clock.install();
      await signIn(open, service.url, "Katrin Albrecht", "111111");
      await open.goto(`${service.url}/dashboard/arbeitszeiten`);
      await open.getByTestId("working-time-row").first().waitFor();
      const asked: string[] = [];
      open.on("request", (r) => asked.push(new URL(r.url()).pathname));
      await open.clock.runFor(10_000);
      expect(asked.filter((path) => path.includes("/timeclock/"))).toEqual([]);
      const again = ["/arbeitszeiten", "/timeclock/pending-review", "/timeclock/corrections/pending"].map((path) =>
        open.waitForRequest((r) => new URL(r.url()).pathname.endsWith(path)),
      );
      await open.clock.runFor(21_000);
      await Promise.all(again);
    } finally {
      await later.close();
    }
  });
});

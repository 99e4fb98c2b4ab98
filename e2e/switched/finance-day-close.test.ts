import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { callApi, launchBrowser, looks, newPage, saveDownload, screenshot, setLook, signIn } from "../support/browser";
import { startService, type RunningService } from "../support/service.js";

let service: RunningService;
let browser: Browser;
const downloads = mkdtempSync(join(tmpdir(), "quillet-finance-"));
const owner = ["Katrin Albrecht", "111111"] as const;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

interface Settlement {
  id: string;
  staff_name: string;
  status: string;
  cash_total_cents: number;
  ec_total_cents: number;
  gutscheine_cents: number;
}

const dayBefore = (day: string, n: number) => {
  const d = new Date(`${day}T12:00:00Z`);
  d.setUTCDate(d.getUTCDate() - n);
  return d.toISOString().slice(0, 10);
};

/** The newest business day whose settlements still wait for a decision: the demo leaves a few open. */
async function openDay(page: Page): Promise<{ day: string; settlements: Settlement[] }> {
  const today = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Berlin" }).format(new Date());
  for (let back = 0; back < 10; back++) {
    const day = dayBefore(today, back);
    const answer = await callApi<{ settlements: Settlement[] }>(
      page,
      "GET",
      `/api/v1/sv/settlements/review?business_date=${day}`,
    );
    const settlements = answer.json?.settlements ?? [];
    if (settlements.filter((s) => s.status === "submitted").length >= 2) return { day, settlements };
  }
  throw new Error("the demo venue has no open business day");
}

/** Steps the settlement page back to `day`. */
async function goToDay(page: Page, day: string) {
  const shown = page.getByTestId("abrechnung-day");
  for (let i = 0; i < 10; i++) {
    const label = await page.getByTestId("abrechnung-page").getAttribute("data-day");
    if (label === day) return;
    await page.getByRole("button", { name: "Vorheriger Tag" }).click();
    await shown.waitFor();
  }
  throw new Error(`could not reach ${day}`);
}

describe("closing a business day", () => {
  it("approves, rejects with a reason, records the register report, finalises, and finds the day in the cash book", async () => {
    const { context, page, problems } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      const { day, settlements } = await openDay(page);
      await page.goto(`${service.url}/dashboard/abrechnung`);
      await goToDay(page, day);
      const cards = page.getByTestId("settlement-card");
      await cards.first().waitFor();
      expect(await cards.count()).toBe(settlements.length);

      // Without a register report the day cannot be closed.
      await page.getByTestId("finalize-block").waitFor();
      expect(await page.getByTestId("finalize-day").isDisabled()).toBe(true);

      const [first, second, ...rest] = settlements.filter((s) => s.status === "submitted");
      const cardOf = (s: Settlement) => cards.filter({ hasText: s.staff_name });
      const decide = async (s: Settlement, button: "Genehmigen" | "Ablehnen") => {
        const card = cardOf(s);
        if ((await card.locator("button[aria-expanded]").getAttribute("aria-expanded")) !== "true") {
          await card.locator("button[aria-expanded]").click();
        }
        await card.getByRole("button", { name: button }).click();
      };
      await decide(first!, "Genehmigen");
      await cardOf(first!).getByTestId("settlement-status").filter({ hasText: "Genehmigt" }).waitFor();

      await decide(second!, "Ablehnen");
      await page.getByLabel("Ablehnungsgrund *").fill("EC-Beleg fehlt");
      await screenshot(page, "finance-abrechnung-reject-de-light");
      await page.getByRole("dialog").getByRole("button", { name: "Ablehnen" }).click();
      await cardOf(second!).getByTestId("rejection-reason").filter({ hasText: "EC-Beleg fehlt" }).waitFor();
      for (const s of rest) {
        await decide(s, "Genehmigen");
        await cardOf(s).getByTestId("settlement-status").filter({ hasText: "Genehmigt" }).waitFor();
      }

      await page.getByTestId("kassenschnitt-open").click();
      const dialog = page.getByTestId("kassenschnitt-dialog");
      for (const [field, value] of [
        ["revenue", "2.480,50"],
        ["ec", "1.310,00"],
        ["cash", "1170.50"],
        ["storno", "0"],
      ]) {
        await dialog.getByTestId(`kassenschnitt-${field}`).fill(value!);
      }
      await screenshot(page, "finance-abrechnung-kassenschnitt-de-light");
      await dialog.getByTestId("kassenschnitt-save").click();
      await dialog.waitFor({ state: "detached" });
      await page.getByTestId("kassenschnitt-summary").filter({ hasText: "2.480,50" }).waitFor();

      const finalised = page.waitForResponse((r) => r.url().endsWith("/settlements/finalize-day"));
      await page.getByTestId("finalize-day").click();
      expect((await finalised).ok()).toBe(true);
      await page.getByTestId("day-final").waitFor();
      await screenshot(page, "finance-abrechnung-final-de-light");

      // The day's entry: its number follows the last one, its income counts the approved settlements only.
      await page.goto(`${service.url}/dashboard/kassenbuch`);
      await page.getByTestId("kassenbuch-page").waitFor();
      const month = day.slice(0, 7);
      const listed = await callApi<{
        entries: { business_date: string; entry_type: string; entry_number: number; einnahmen_gesamt_cents: number }[];
      }>(page, "GET", `/api/v1/sv/kassenbuch?month=${month}`);
      const entry = listed.json!.entries.find(
        (e) => e.business_date.slice(0, 10) === day && e.entry_type === "tagesabschluss",
      );
      expect(entry).toBeDefined();
      const takings = (s: Settlement) => s.cash_total_cents + s.ec_total_cents + s.gutscheine_cents;
      const approved = settlements.filter(
        (s) => s.status === "approved" || (s.status === "submitted" && s.id !== second!.id),
      );
      expect(entry!.einnahmen_gesamt_cents).toBe(approved.reduce((sum, s) => sum + takings(s), 0));
      const row = page
        .getByTestId("cashbook-row")
        .filter({ has: page.getByRole("cell", { name: String(entry!.entry_number), exact: true }) });
      await row.waitFor();
      expect(await row.textContent()).toContain("Tagesabschluss");
      await screenshot(page, "finance-kassenbuch-after-close-de-light");
      const verify = await callApi<{ ok: boolean }>(page, "GET", "/api/v1/sv/kassenbuch/verify");
      expect(verify.json?.ok).toBe(true);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("records a purchase from the till and hands the month's DATEV text to the save path", async () => {
    const { context, page, problems } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await page.goto(`${service.url}/dashboard/kassenbuch`);
      await page.getByTestId("kassenbuch-page").waitFor();
      const before = (await callApi<{ kassenbestand_cents: number }>(page, "GET", "/api/v1/sv/kassenbuch/balance"))
        .json!;

      await page.getByRole("tab", { name: "Einkäufe" }).click();
      await page.getByTestId("purchase-open").click();
      const dialog = page.getByTestId("purchase-dialog");
      await dialog.getByTestId("purchase-description").fill("Zitronen und Limetten");
      await dialog.getByTestId("purchase-amount").fill("-3");
      await dialog.getByTestId("purchase-save").click();
      await dialog.getByRole("alert").waitFor();
      expect(await dialog.getByTestId("purchase-description").inputValue()).toBe("Zitronen und Limetten");

      await dialog.getByTestId("purchase-amount").fill("12.50");
      await screenshot(page, "finance-kassenbuch-purchase-de-light");
      await dialog.getByTestId("purchase-save").click();
      await dialog.waitFor({ state: "detached" });
      await page.getByTestId("purchase-row").filter({ hasText: "Zitronen und Limetten" }).first().waitFor();
      const after = (await callApi<{ kassenbestand_cents: number }>(page, "GET", "/api/v1/sv/kassenbuch/balance"))
        .json!;
      expect(before.kassenbestand_cents - after.kassenbestand_cents).toBe(1250);

      await page.getByTestId("datev-open").click();
      await page.getByTestId("datev-preview").click();
      await page.getByTestId("datev-preview-table").waitFor();
      await screenshot(page, "finance-kassenbuch-datev-de-light");
      const saved = await saveDownload(page, page.getByTestId("datev-export"), downloads);
      const text = new TextDecoder("utf-8").decode(readFileSync(saved.path)); // the decoder drops the BOM
      const [header, columns, ...lines] = text.split("\r\n").filter(Boolean);
      expect(header).toMatch(/^"EXTF";700;/);
      expect(columns).toContain("Umsatz (ohne Soll/Haben-Kz)");
      expect(lines.some((l) => l.includes("Zitronen und Limetten"))).toBe(true);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("refuses the settlement review and the cash book to a staff member", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Lena Hoffmann", "444444");
      for (const path of ["/api/v1/sv/settlements/review?business_date=2026-01-05", "/api/v1/sv/kassenbuch/balance"]) {
        expect((await callApi(page, "GET", path)).status, path).toBe(403);
      }
    } finally {
      await context.close();
    }
  });

  it("shows the settlement page and the cash book in every look", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      for (const [locale, theme] of looks) {
        await setLook(page, locale, theme);
        await page.goto(`${service.url}/dashboard/abrechnung`);
        await page.getByTestId("abrechnung-page").waitFor();
        await page.waitForLoadState("networkidle");
        await screenshot(page, `finance-abrechnung-${locale}-${theme}`);
        await page.goto(`${service.url}/dashboard/kassenbuch`);
        await page.getByTestId("cashbook-row").first().waitFor();
        await screenshot(page, `finance-kassenbuch-${locale}-${theme}`);
      }
    } finally {
      await context.close();
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { callApi, launchBrowser, looks, newPage, screenshot, setLook, signIn } from "../support/browser";
import { startService, type RunningService } from "../support/service.js";

let service: RunningService;
let browser: Browser;
const owner = ["Katrin Albrecht", "111111"] as const;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

interface Summary {
  status: string;
  kassensturz: { payouts_cents: number; expected_drawer_cents: number; declared_source: string };
}

async function currentDay(page: Page): Promise<{ id: string; business_date: string; status: string }> {
  const current = await callApi<{ business_date: string }>(page, "GET", "/api/v1/tk/business-days/current");
  const day = await callApi<{ id: string; business_date: string; status: string }>(
    page,
    "GET",
    `/api/v1/tk/business-days?business_date=${current.json!.business_date}`,
  );
  expect(day.status).toBe(200);
  return day.json!;
}

const summaryOf = async (page: Page, id: string) =>
  (await callApi<Summary>(page, "GET", `/api/v1/tk/business-days/${id}/summary`)).json!;

describe("the daily till", () => {
  it("shows the till in every look", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      for (const [locale, theme] of looks) {
        await setLook(page, locale, theme);
        await page.goto(`${service.url}/dashboard/tageskasse`);
        await page.getByTestId("kassensturz").waitFor();
        await page.waitForLoadState("networkidle");
        await screenshot(page, `finance-tageskasse-${locale}-${theme}`);
      }
    } finally {
      await context.close();
    }
  });

  it("keeps a booking the service refused, books it, and closes the day once with a count", async () => {
    const { context, page, problems } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await page.goto(`${service.url}/dashboard/tageskasse`);
      await page.getByTestId("tageskasse-page").waitFor();
      const day = await currentDay(page);
      expect(day.status).toBe("open");
      await page.getByTestId("till-status").filter({ hasText: "Offen" }).waitFor();
      const before = await summaryOf(page, day.id);

      await page.getByTestId("till-book-toggle").click();
      const form = page.getByTestId("booking-form");
      await form.getByTestId("booking-kind").selectOption("payout");
      await form.getByTestId("booking-amount").fill("20.50");
      await form.getByTestId("booking-note").fill("Eis vom Kiosk");

      // The service refuses once: the typed values stay for a second try.
      await page.route("**/api/v1/tk/cash-entries", (route) =>
        route.fulfill({
          status: 500,
          contentType: "application/json",
          body: '{"detail":"Datenbank nicht erreichbar."}',
        }),
      );
      await form.getByTestId("booking-submit").click();
      await form.getByTestId("booking-error").filter({ hasText: "Datenbank nicht erreichbar." }).waitFor();
      expect(await form.getByTestId("booking-amount").inputValue()).toMatch(/^20[.,]50$/);
      expect(await form.getByTestId("booking-note").inputValue()).toBe("Eis vom Kiosk");
      await page.unroute("**/api/v1/tk/cash-entries");

      const booked = page.waitForResponse((r) => r.url().endsWith("/api/v1/tk/cash-entries"));
      await form.getByTestId("booking-submit").click();
      expect((await booked).ok()).toBe(true);
      await expect
        .poll(async () => (await summaryOf(page, day.id)).kassensturz.payouts_cents)
        .toBe(before.kassensturz.payouts_cents + 2050);
      await screenshot(page, "finance-tageskasse-booked-de-light");

      await page.getByTestId("till-close").click();
      const dialog = page.getByTestId("close-day-dialog");
      const expected = (await summaryOf(page, day.id)).kassensturz.expected_drawer_cents;
      const counted = (expected - 350) / 100;
      await dialog.getByTestId("close-day-count").fill(counted.toFixed(2).replace(".", ","));
      await dialog.getByTestId("close-day-difference").filter({ hasText: "3,50" }).waitFor();
      await screenshot(page, "finance-tageskasse-close-de-light");
      await dialog.getByTestId("close-day-confirm").click();
      await dialog.waitFor({ state: "detached" });
      await page.getByTestId("till-status").filter({ hasText: "Geschlossen" }).waitFor();
      const closed = await summaryOf(page, day.id);
      expect(closed.status).toBe("closed");

      // Closing twice changes nothing.
      const again = await callApi(page, "POST", `/api/v1/tk/business-days/${day.id}/close`, {});
      expect(again.status).toBe(409);
      expect(await summaryOf(page, day.id)).toEqual(closed);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("is for management only", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, "Lena Hoffmann", "444444");
      expect((await callApi(page, "GET", "/api/v1/tk/business-days/current")).status).toBe(403);
      expect((await callApi(page, "POST", "/api/v1/tk/business-days", { starting_float_cents: 20000 })).status).toBe(
        403,
      );
    } finally {
      await context.close();
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { cell, createShifts, drag, goInApp, weekDaysAhead } from "./team/plan";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page } = await newPage(browser, { width: 1440, height: 1600 }));
  await signIn(page, service.url, "Katrin Albrecht", "111111");
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
});

const hoursRows = () => page.getByTestId("working-time-row");

describe("the working hours after a change in the shift plan", () => {
  it("show a shift dragged onto a person at once, without a reload", async () => {
    await page.goto(`${service.url}/dashboard/arbeitszeiten`);
    await hoursRows().first().waitFor();
    // Gone if the page were loaded anew.
    await page.evaluate(() => Object.assign(window, { sameDocument: true }));

    await goInApp(page, "/dashboard/schichten");
    await page.getByTestId("staff-row").first().waitFor();
    const person = "Sabine Krüger";
    let day: string | undefined;
    for (const candidate of weekDaysAhead(0)) {
      const chips = cell(page, person, candidate).getByTestId("shift-chip");
      if ((await chips.count()) === 0) {
        day = candidate;
        break;
      }
    }
    expect(day).toBeDefined();
    await createShifts(page, { area: "Garderobe", start: "05:10", end: "05:40", firstDay: day!, lastDay: day! });

    // The hours are read again after the creation, so only the drag can make them stale once more.
    const reread = page.waitForResponse((answer) => answer.url().includes("/api/v1/sv/arbeitszeiten?"));
    await goInApp(page, "/dashboard/arbeitszeiten");
    await reread;
    await hoursRows().first().waitFor();
    expect(await hoursRows().filter({ hasText: "05:10" }).count()).toBe(0); // an open shift has nobody's hours

    await goInApp(page, "/dashboard/schichten");
    const openChip = page.locator(`[data-testid="open-cell"][data-day="${day}"] [data-testid="shift-chip"]`, {
      hasText: "05:10-05:40",
    });
    await openChip.waitFor();
    await drag(page, openChip, cell(page, person, day!));
    await cell(page, person, day!).getByText("05:10-05:40").waitFor();

    await goInApp(page, "/dashboard/arbeitszeiten");
    const row = hoursRows().filter({ hasText: "05:10" });
    await row.waitFor({ timeout: 5000 });
    expect(await row.textContent()).toContain("Sabine");
    expect(await page.evaluate(() => "sameDocument" in window)).toBe(true);
    await screenshot(page, "team-hours-fresh");
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
let problems: string[];
const owner = ["Katrin Albrecht", "111111"] as const;
const staffMember = ["Lena Hoffmann", "444444"] as const;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page, problems } = await newPage(browser, { width: 1440, height: 1100 }));
  await signIn(page, service.url, ...owner);
  await page.getByTestId("uebersicht-page").waitFor();
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
});

/** Settles once no tile shows a placeholder any more. */
const settled = (target: Page) =>
  expect.poll(() => target.locator('[data-testid="uebersicht-page"] [aria-busy="true"]').count()).toBe(0);

describe("the start page of the demo venue", () => {
  it("greets the owner and fills every tile from the service", async () => {
    await page.getByRole("heading", { level: 1, name: /, Katrin$/ }).waitFor();
    await settled(page);
    for (const tile of ["figure-revenue", "figure-staff", "figure-forecast", "figure-reservations"]) {
      expect(await page.getByTestId(tile).textContent()).not.toContain("Nicht geladen");
    }
    // The forecast's total is the week's figure, and the chart draws its seven days.
    expect(await page.getByTestId("figure-forecast").textContent()).toMatch(/\d.*€/);
    await page.getByTestId("forecast-chart").locator(".recharts-bar-rectangle").first().waitFor();
    // One day each, closed days included (their bar has no height).
    expect(
      await page.getByTestId("forecast-chart").locator(".recharts-xAxis .recharts-cartesian-axis-tick").count(),
    ).toBe(7);
    expect(await page.getByTestId("tile-on-duty").getByRole("alert").count()).toBe(0);
    expect(await page.getByTestId("tile-reservations").getByRole("alert").count()).toBe(0);
    expect(problems).toEqual([]);
  });

  it("lists today's confirmed reservations with their area and time", async () => {
    const tile = page.getByTestId("tile-reservations");
    const rows = tile.locator("li");
    if ((await rows.count()) === 0) {
      await tile.getByText("Keine Reservierungen für heute").waitFor();
      return;
    }
    expect(await rows.count()).toBeLessThanOrEqual(5);
    expect(await rows.first().textContent()).toMatch(/\d+ Gäste.*\d{2}:\d{2}$/);
  });

  it("never calls an unreadable stock list all clear", async () => {
    const failing = await context.newPage();
    try {
      await failing.route("**/api/v1/sv/inventory/list**", (route) =>
        route.fulfill({ status: 503, body: '{"detail":"Wartung"}' }),
      );
      await failing.goto(`${service.url}/dashboard`);
      const tile = failing.getByTestId("tile-attention");
      await tile.getByText("Lagerbestand konnte nicht geladen werden", { exact: false }).waitFor();
      expect(await tile.getByText("Alles im Blick").count()).toBe(0);
    } finally {
      await failing.close();
    }
  });

  it("keeps the page when one tile's source fails, and that tile retries on its own", async () => {
    const failing = await context.newPage();
    try {
      let refuse = true;
      await failing.route("**/api/v1/sv/ooda/predictions/demand**", (route) =>
        refuse ? route.fulfill({ status: 503, body: '{"detail":"Wartung"}' }) : route.continue(),
      );
      await failing.goto(`${service.url}/dashboard`);
      const figure = failing.getByTestId("figure-forecast");
      await figure.getByText("Nicht geladen").waitFor();
      await failing.getByTestId("tile-forecast").getByRole("alert").waitFor();
      expect(await failing.getByTestId("figure-revenue").textContent()).not.toContain("Nicht geladen");
      await screenshot(failing, "insight-overview-forecast-failed");
      refuse = false;
      await figure.getByRole("button", { name: "Erneut versuchen: Prognose KW" }).click();
      await expect.poll(() => figure.textContent()).toMatch(/€/);
    } finally {
      await failing.close();
    }
  });
});

describe("for a role without revenue rights", () => {
  it("shows no revenue figures and no revenue periods", async () => {
    const { context: other, page: staffPage } = await newPage(browser, { width: 1280, height: 900 });
    try {
      await signIn(staffPage, service.url, ...staffMember);
      await staffPage.getByTestId("uebersicht-page").waitFor();
      await settled(staffPage);
      expect(await staffPage.getByTestId("figure-revenue").textContent()).toContain("Keine Daten");
      expect(await staffPage.getByTestId("tile-revenue-periods").count()).toBe(0);
      await screenshot(staffPage, "insight-overview-staff");
    } finally {
      await other.close();
    }
  });
});

describe("looks", () => {
  it.each(looks)("shows the start page (%s, %s)", async (locale, theme) => {
    const { context: look, page: view } = await newPage(browser, { width: 1440, height: 1100, reducedMotion: true });
    try {
      await signIn(view, service.url, ...owner);
      await setLook(view, locale, theme);
      await view.goto(`${service.url}/dashboard`);
      await view.getByTestId("uebersicht-page").waitFor();
      await settled(view);
      await screenshot(view, `insight-overview-${locale}-${theme}`);
    } finally {
      await look.close();
    }
  });
});

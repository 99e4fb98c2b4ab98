import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { goInApp, openPlan } from "./team/plan";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
let problems: string[];
const owner = ["Katrin Albrecht", "111111"] as const;

interface PlanAnswer {
  id: string;
  status: string;
  daily_recommendations: {
    date: string;
    is_closed: boolean;
    recommended_shifts: { start: string; end: string }[];
  }[];
}

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page, problems } = await newPage(browser, { width: 1440, height: 1100, reducedMotion: true }));
  await signIn(page, service.url, ...owner);
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
});

const tab = (target: Page, name: string) => target.getByRole("tab", { name, exact: true });

describe("Diese Woche", () => {
  it("shows the forecast with its total matching the bars", async () => {
    await goInApp(page, "/dashboard/diese-woche");
    await page.getByTestId("forecast-tab").waitFor();
    expect(await tab(page, "Prognose").getAttribute("aria-selected")).toBe("true");
    expect(await page.getByTestId("forecast-day").count()).toBe(7);
    // Rest days show "Ruhetag" and no amount; the total counts only what the cards show.
    const cards = await page.getByTestId("forecast-day").allTextContents();
    const euros = cards
      .filter((text) => !text.includes("Ruhetag"))
      .map((text) => Number(/([\d.]+)\s*€/.exec(text)![1]!.replace(/\./g, "")));
    const total = Number(
      /([\d.]+)/.exec((await page.getByTestId("week-total").textContent())!)![1]!.replace(/\./g, ""),
    );
    expect(Math.abs(total - euros.reduce((a, b) => a + b, 0))).toBeLessThanOrEqual(euros.length);
    await screenshot(page, "insight-week-forecast");
    expect(problems).toEqual([]);
  });

  it("generates and approves a staffing plan whose shifts then show in the shift plan", async () => {
    await tab(page, "Personalplanung").click();
    await page.waitForURL(/tab=personalplanung/);
    await page.getByTestId("plan-tab").waitFor();
    const latest = () =>
      page.waitForResponse((answer) => answer.url().endsWith("/ooda/scheduler/latest") && answer.ok());

    let reread = latest();
    const existing = page.getByRole("button", { name: "Neu generieren" });
    const first = page.getByRole("button", { name: "Plan generieren" });
    await existing.or(first).first().waitFor();
    await ((await first.count()) > 0 ? first : existing).click();
    const plan = (await (await reread).json()) as PlanAnswer;
    expect(plan.status).toBe("draft");
    await page.getByTestId("plan-status").getByText("Entwurf").waitFor();
    await page.getByTestId("plan-chart").locator(".recharts-bar-rectangle").first().waitFor();
    await screenshot(page, "insight-week-plan-draft");

    const open = page
      .getByTestId("plan-day")
      .filter({ has: page.locator("button") })
      .first();
    await open.locator("button").click();
    await open.getByTestId("plan-day-details").waitFor();
    await screenshot(page, "insight-week-plan-day");

    reread = latest();
    await page.getByRole("button", { name: "Genehmigen" }).click();
    expect(((await (await reread).json()) as PlanAnswer).status).toBe("approved");
    await page.getByTestId("plan-status").getByText("Genehmigt").waitFor();
    expect(await page.getByRole("button", { name: "Genehmigen" }).count()).toBe(0);
    await page.getByRole("button", { name: "Neu generieren" }).waitFor();

    const day = plan.daily_recommendations.find((d) => !d.is_closed && d.recommended_shifts.length > 0)!;
    const shift = day.recommended_shifts[0]!;
    await openPlan(page, service.url, 1);
    await page
      .locator(`[data-day="${day.date}"] [data-testid="shift-chip"]`, { hasText: `${shift.start}-${shift.end}` })
      .first()
      .waitFor();
    await screenshot(page, "insight-week-plan-in-shift-plan");
  });

  it("lists the weekly reports", async () => {
    await page.goto(`${service.url}/dashboard/briefings`);
    await page.waitForURL(/diese-woche\?tab=wochenbericht/);
    await page.getByTestId("reports-tab").waitFor();
    await page
      .getByTestId("report-entry")
      .first()
      .or(page.getByText("Noch keine Berichte vorhanden."))
      .first()
      .waitFor();
    await screenshot(page, "insight-week-reports");
    await tab(page, "Prognose").click();
    await page.waitForURL((url) => url.pathname === "/dashboard/diese-woche" && url.search === "");
  });

  it("says so when the plan cannot be read, instead of offering a new one", async () => {
    const failing = await context.newPage();
    try {
      await failing.route("**/api/v1/sv/ooda/scheduler/latest", (route) =>
        route.fulfill({ status: 503, contentType: "application/json", body: '{"detail":"Wartung"}' }),
      );
      await failing.goto(`${service.url}/dashboard/personalplanung`);
      await failing.getByText("Personalplan konnte nicht geladen werden").waitFor();
      expect(await failing.getByRole("button", { name: "Plan generieren" }).count()).toBe(0);
      await screenshot(failing, "insight-week-plan-failed");
    } finally {
      await failing.close();
    }
  });

  it("shows why an approval failed", async () => {
    const failing = await context.newPage();
    try {
      await failing.route("**/api/v1/sv/ooda/scheduler/*/approve", (route) =>
        route.fulfill({ status: 503, contentType: "application/json", body: '{"detail":"Datenbank gesperrt"}' }),
      );
      await failing.goto(`${service.url}/dashboard/diese-woche?tab=personalplanung`);
      await failing.getByRole("button", { name: "Neu generieren" }).click();
      await failing.getByRole("button", { name: "Genehmigen" }).click();
      await failing.getByRole("alert").getByText("Datenbank gesperrt").waitFor();
      expect(await failing.getByTestId("plan-status").textContent()).toBe("Entwurf");
    } finally {
      await failing.close();
    }
  });
});

describe("looks", () => {
  it.each(looks)("shows the three tabs (%s, %s)", async (locale, theme) => {
    const { context: look, page: view } = await newPage(browser, { width: 1440, height: 1100, reducedMotion: true });
    try {
      await signIn(view, service.url, ...owner);
      await setLook(view, locale, theme);
      await view.goto(`${service.url}/dashboard/diese-woche`);
      await view.getByTestId("forecast-day").first().waitFor();
      await screenshot(view, `insight-week-forecast-${locale}-${theme}`);
      await tab(view, "Personalplanung").click();
      await view.getByTestId("plan-day").first().or(view.getByTestId("plan-empty")).first().waitFor();
      await screenshot(view, `insight-week-plan-${locale}-${theme}`);
      await tab(view, "Wochenbericht").click();
      await view.getByTestId("reports-tab").waitFor();
      await view.waitForLoadState("networkidle");
      await screenshot(view, `insight-week-reports-${locale}-${theme}`);
    } finally {
      await look.close();
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
const owner = ["Katrin Albrecht", "111111"] as const;
// The demo venue keeps Berlin's clock.
const today = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Berlin" }).format(new Date());

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

async function openGrid(page: Page) {
  await page.goto(`${service.url}/dashboard/verfuegbarkeiten`);
  await page.getByTestId("availability-row").first().waitFor();
}

const cell = (page: Page, name: string, day: string) =>
  page.locator(`[data-testid="availability-row"][data-staff-name="${name}"] button[data-day="${day}"]`);

describe("availabilities", () => {
  it("records one person's sick day: the grid and the shift plan show it on that person only", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openGrid(page);
      await page.getByTestId("availability-add-absence").click();
      const dialog = page.getByTestId("absence-dialog");
      await dialog.getByTestId("absence-person").selectOption({ label: "Paul Zimmermann" });
      await dialog.getByTestId("absence-type").selectOption("krank");
      await dialog.getByRole("button", { name: "Eintragen →" }).click();
      await dialog.waitFor({ state: "detached" });

      await expect.poll(() => cell(page, "Paul Zimmermann", today).getAttribute("data-state")).toBe("sick");
      expect(await cell(page, "Paul Zimmermann", today).textContent()).toBe("K");
      // The colleague in the next row stays as they were.
      expect(await cell(page, "Sophie Wagner", today).getAttribute("data-state")).not.toBe("sick");

      await page.goto(`${service.url}/dashboard/schichten`);
      await page.getByTestId("availability-toggle").check();
      const dot = (name: string) =>
        page.locator(
          `[data-testid="grid-cell"][data-staff-name="${name}"][data-day="${today}"] [data-testid="availability-dot"]`,
        );
      await dot("Paul Zimmermann").waitFor();
      expect(await dot("Paul Zimmermann").getAttribute("data-absent")).toBe("true");
      expect(await dot("Sophie Wagner").getAttribute("data-absent")).toBe("false");
    } finally {
      await context.close();
    }
  });

  it("sets a range of cells at once and reads the change back after a reload", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openGrid(page);
      const rows = page.getByTestId("availability-row");
      const names = (await rows.evaluateAll((list) => list.map((r) => r.getAttribute("data-staff-name")!))).slice(0, 3);
      // The last days of the month lie ahead whatever today is.
      const days = await rows
        .first()
        .locator("button[data-day]")
        .evaluateAll((list) => list.map((b) => b.getAttribute("data-day")!).slice(-2));
      await cell(page, names[0]!, days[0]!).click();
      await cell(page, names[2]!, days[1]!).click({ modifiers: ["Shift"] });
      const bar = page.getByTestId("availability-selection");
      await bar.getByText("6 Tage ausgewählt").waitFor();
      await screenshot(page, "team-availability-selection");
      await bar.getByRole("button", { name: "Teilweise" }).click();
      await page.getByText("6 Tage aktualisiert ✓").waitFor();

      await page.reload();
      await page.getByTestId("availability-row").first().waitFor();
      for (const name of names)
        for (const day of days)
          await expect
            .poll(() => cell(page, name, day).getAttribute("data-state"))
            .toMatch(/partial|vacation|sick|unavailable/);
      expect(await cell(page, names[0]!, days[0]!).getAttribute("data-failed")).toBeNull();
    } finally {
      await context.close();
    }
  });

  it("lets a staff member change only their own row", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, "Lena Hoffmann", "444444");
      await openGrid(page);
      expect(await cell(page, "Lena Hoffmann", today).isEnabled()).toBe(true);
      expect(await cell(page, "Sophie Wagner", today).isEnabled()).toBe(false);
      await page.getByTestId("availability-add-absence").click();
      const people = page.getByTestId("absence-dialog").getByTestId("absence-person").locator("option");
      expect(await people.allTextContents()).toEqual(["Lena Hoffmann"]);
    } finally {
      await context.close();
    }
  });

  it.each(looks)("shows the grid and the absence dialog (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openGrid(page);
      await page.waitForLoadState("networkidle");
      await screenshot(page, `team-availability-${locale}-${theme}`);
      await page.getByTestId("availability-add-absence").click();
      await page.getByTestId("absence-dialog").waitFor();
      await screenshot(page, `team-availability-absence-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

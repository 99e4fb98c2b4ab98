import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

// Every tab of the working hours at 1280 × 800, in German and English, light and dark.

let service: RunningService;
let browser: Browser;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

const tabs = [
  ["all", "working-time-row"],
  ["zeitfreigabe", "approval-row"],
  ["korrekturen", "correction-row"],
  ["stempeluhr", "history-row"],
] as const;

describe("the working hours in every language and theme", () => {
  it.each(looks)("%s, %s", async (locale, theme) => {
    const { context, page, problems } = await newPage(browser, { width: 1280, height: 800 });
    try {
      await signIn(page, service.url, "Katrin Albrecht", "111111");
      await setLook(page, locale, theme);
      await page.goto(`${service.url}/dashboard/arbeitszeiten`);
      for (const [index, [name, row]] of tabs.entries()) {
        await page.getByRole("tab").nth(index).click();
        await page.getByTestId(row).first().waitFor();
        await screenshot(page, `team-hours-${name}-${locale}-${theme}`);
      }
      // The refusal of a correction says that its reason is kept.
      await page.getByRole("tab").nth(2).click();
      await page.getByTestId("correction-row").first().getByRole("button").nth(1).click();
      const label = locale === "de" ? "Grund (wird protokolliert)" : "Reason (will be logged)";
      await page.getByText(label, { exact: true }).waitFor();
      await screenshot(page, `team-hours-reject-correction-${locale}-${theme}`);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

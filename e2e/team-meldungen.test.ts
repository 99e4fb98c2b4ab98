import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;
const owner = ["Katrin Albrecht", "111111"] as const;
// The demo venue's people who file notices, with their PINs.
const pins: Record<string, string> = {
  "Lena Hoffmann": "444444",
  "Sophie Wagner": "612345",
  "Marie Schulz": "623456",
  "Julia Lehmann": "634561",
  "Felix Richter": "645672",
  "Leon Fischer": "656783",
  "Emre Demir": "667894",
  "Tobias Neumann": "678905",
  "Anna Schmidt": "689016",
  "Dennis Wolf": "690127",
  "Paul Zimmermann": "701238",
};

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

async function openFirstNotice(page: Page) {
  await page.goto(`${service.url}/dashboard/meldungen`);
  await page.getByTestId("report-item").first().click();
  await page.getByTestId("report-detail").waitFor();
}

describe("staff notices", () => {
  it("shows a notice's photo from the service's storage in the list, the detail and full size", async () => {
    const { context, page, problems } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await page.goto(`${service.url}/dashboard/meldungen`);
      const item = page.getByTestId("report-item").filter({ hasText: "Wasserhahn" });
      // The thumbnail is the picture itself, fetched with the session's token.
      await expect.poll(() => item.locator("img").getAttribute("src")).toMatch(/^blob:/);
      await item.click();
      const detail = page.getByTestId("report-detail");
      const picture = detail.locator('img[src^="blob:"]');
      await picture.waitFor();
      expect(await picture.evaluate((img: HTMLImageElement) => img.naturalWidth)).toBe(96);
      await picture.click();
      await page.locator('img[src^="blob:"]').last().waitFor();
      await screenshot(page, "team-notices-photo-de-light");
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("triages a notice: status, priority, assignee and an internal comment", async () => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openFirstNotice(page);
      const detail = page.getByTestId("report-detail");

      await detail.getByTestId("report-status").selectOption("in_progress");
      await detail.getByTestId("report-priority").selectOption("high");
      await detail.getByTestId("report-assignee").selectOption({ label: "Jonas Becker" });
      await expect.poll(() => detail.getByTestId("report-assignee").isEnabled()).toBe(true);
      const item = page.locator('[data-testid="report-item"][aria-current="true"]');
      await item.getByText("In Bearbeitung").waitFor();
      await item.getByText("Hoch").waitFor();

      await detail.getByRole("tab", { name: /^Kommentare/ }).click();
      const draft = detail.getByTestId("report-comment-draft");
      const send = detail.getByTestId("report-comment-send");
      await draft.fill("   ");
      expect(await send.isDisabled()).toBe(true);
      await draft.fill("Techniker ist für Donnerstag bestellt.");
      await detail.getByTestId("report-comment-internal").check();
      await send.click();
      const comment = detail
        .getByTestId("report-comment")
        .filter({ hasText: "Techniker ist für Donnerstag bestellt." });
      await comment.waitFor();
      await comment.getByText("Intern").waitFor();
      expect(await draft.inputValue()).toBe("");
      await detail.getByTestId("report-comment-internal").uncheck();
      await draft.fill("Danke für die Meldung, wir kümmern uns.");
      await send.click();
      await detail.getByTestId("report-comment").filter({ hasText: "wir kümmern uns" }).waitFor();

      // The person who filed it reads the open answer, never the internal note, and cannot decide.
      await detail.getByRole("tab").first().click();
      const submitter = (await detail.getByTestId("report-submitter").textContent())!.trim();
      const pin = pins[submitter];
      expect(pin, `PIN of ${submitter}`).toBeDefined();
      const { context: theirs, page: their } = await newPage(browser, {
        width: 1440,
        height: 900,
        reducedMotion: true,
      });
      try {
        await signIn(their, service.url, submitter, pin!);
        await their.goto(`${service.url}/dashboard/meldungen`);
        await their.getByTestId("report-item").first().click();
        const own = their.getByTestId("report-detail");
        expect(await own.getByTestId("report-status").isDisabled()).toBe(true);
        await own.getByRole("tab", { name: /^Kommentare/ }).click();
        await own.getByTestId("report-comment").filter({ hasText: "wir kümmern uns" }).waitFor();
        expect(await own.getByText("Techniker ist für Donnerstag bestellt.").count()).toBe(0);
        expect(await own.getByTestId("report-comment-internal").count()).toBe(0);
      } finally {
        await theirs.close();
      }

      // The list narrows to the chosen status and shows the notice there.
      await page.getByRole("button", { name: "In Bearbeitung", exact: true }).click();
      await page.locator('[data-testid="report-item"][aria-current="true"]').waitFor();
      await page.reload();
      await page.getByTestId("report-item").first().waitFor();
    } finally {
      await context.close();
    }
  });

  it.each(looks)("shows the notices, a notice, its comments and the templates (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1440, height: 900, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openFirstNotice(page);
      await page.waitForLoadState("networkidle");
      await screenshot(page, `team-notices-${locale}-${theme}`);
      await page.getByTestId("report-detail").getByRole("tab").last().click();
      await page.getByTestId("report-comments").waitFor();
      await page.waitForLoadState("networkidle");
      await screenshot(page, `team-notices-comments-${locale}-${theme}`);
      await page.getByRole("tab").nth(1).click();
      await page.getByTestId("report-templates").waitFor();
      await page.waitForLoadState("networkidle");
      await screenshot(page, `team-notices-templates-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

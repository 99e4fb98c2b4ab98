import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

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

async function openPage(page: Page) {
  await page.goto(`${service.url}/dashboard/content/staff-invites`);
  await page.getByTestId("invites-count").waitFor();
}

/** Creates an invitation for a role and waits for its code. */
async function invite(page: Page, role: string) {
  await page.getByTestId("invite-open").click();
  await page.getByTestId("invite-dialog").getByRole("radio", { name: role }).click();
  await page.getByTestId("invite-generate").click();
  await page.getByTestId("invite-code").waitFor();
}

describe("staff invitations", () => {
  it("creates a code for a new member and shows it as a QR code with a white quiet zone", async () => {
    const { context, page } = await newPage(browser, { width: 1280, height: 860, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await openPage(page);
      const before = await page.getByTestId("invite-row").count();
      await invite(page, "Mitarbeiter");
      const code = (await page.getByTestId("invite-code").textContent())!.trim();
      const venue = (await page.getByTestId("invite-venue-code").textContent())!.trim();
      expect(code.length).toBeGreaterThan(3);
      expect(venue).toBe("DEMO");
      await page.getByText("Einladungscode erstellt").waitFor();

      await page.getByRole("button", { name: "Als QR-Code anzeigen" }).click();
      const qr = page.getByTestId("invite-qr");
      await expect.poll(() => qr.getAttribute("aria-label")).toBe(`INVITE:${code}|VENUE:${venue}`);
      // The symbol's edge is white on every side, however the theme paints the dialog.
      const edge = await qr.evaluate((svg) => {
        const rect = svg.querySelector("rect")!;
        const view = (svg as SVGSVGElement).viewBox.baseVal;
        return { fill: rect.getAttribute("fill"), width: Number(rect.getAttribute("width")), view: view.width };
      });
      expect(edge).toEqual({ fill: "#ffffff", width: edge.view, view: edge.view });
      expect((await qr.boundingBox())!.width).toBeGreaterThan(180);

      await page.getByRole("button", { name: "Schließen" }).last().click();
      await page.getByTestId("invite-dialog").waitFor({ state: "detached" });
      const row = page.getByTestId("invite-row").filter({ hasText: code });
      await row.waitFor();
      await expect.poll(() => row.getByTestId("invite-status").textContent()).toBe("Ausstehend");
      expect(await page.getByTestId("invite-row").count()).toBe(before + 1);
    } finally {
      await context.close();
    }
  });

  it.each(looks)("shows the page and its dialog (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1280, height: 860, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openPage(page);
      await screenshot(page, `team-invites-${locale}-${theme}`);
      await page.getByTestId("invite-open").click();
      await page.getByTestId("invite-dialog").waitFor();
      await screenshot(page, `team-invites-dialog-${locale}-${theme}`);
      await page.getByTestId("invite-generate").click();
      await page.getByTestId("invite-code").waitFor();
      await page.getByTestId("invite-result").getByRole("button").last().click();
      await page.getByTestId("invite-qr").waitFor();
      await screenshot(page, `team-invites-qr-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

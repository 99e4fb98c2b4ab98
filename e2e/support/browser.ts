import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { launchBrowser } from "./browser-launch.js";
import { repoRoot } from "./service.js";

export { launchBrowser };

export const outputDir = join(repoRoot, "e2e/output");

/**
 * A fresh context and page. `problems` collects uncaught page errors and policy violations, so a
 * test can insist that the interface ran cleanly under the content security policy.
 */
export async function newPage(
  browser: Browser,
  options: { width?: number; height?: number; serviceWorkers?: boolean; reducedMotion?: boolean } = {},
): Promise<{ context: BrowserContext; page: Page; problems: string[] }> {
  const context = await browser.newContext({
    viewport: { width: options.width ?? 1280, height: options.height ?? 800 },
    locale: "de-DE",
    serviceWorkers: options.serviceWorkers ? "allow" : "block",
    reducedMotion: options.reducedMotion ? "reduce" : "no-preference",
  });
  const page = await context.newPage();
  const problems: string[] = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" && /Content Security Policy/i.test(message.text())) problems.push(message.text());
  });
  return { context, page, problems };
}

/** Waits for the interface's readiness signal: the first routed page shows its content. */
export async function waitReady(page: Page): Promise<void> {
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30_000 });
}

/** The four looks every page is shown in: German and English, light and dark. */
export const looks = [
  ["de", "light"],
  ["de", "dark"],
  ["en", "light"],
  ["en", "dark"],
] as const;

/** The interface's language and theme from the next page load on (the page must be on the app's origin). */
export async function setLook(page: Page, locale: string, theme: string): Promise<void> {
  await page.evaluate(
    ([l, th]) => {
      localStorage.setItem("qlt_locale", l!);
      localStorage.setItem("qlt-theme", th!);
    },
    [locale, theme],
  );
}

/** A request with the signed-in page's token, as the interface would send it; the answer's status and JSON body. */
export async function callApi<T = unknown>(
  page: Page,
  method: string,
  path: string,
  body?: unknown,
): Promise<{ status: number; json: T | undefined }> {
  return page.evaluate(
    async ([m, p, b]) => {
      const response = await fetch(p as string, {
        method: m as string,
        headers: { "Content-Type": "application/json", Authorization: `Bearer ${localStorage.getItem("qlt_token")}` },
        body: b === undefined ? undefined : JSON.stringify(b),
      });
      const text = await response.text();
      return { status: response.status, json: text ? JSON.parse(text) : undefined };
    },
    [method, path, body] as const,
  );
}

export async function screenshot(page: Page, name: string): Promise<string> {
  mkdirSync(outputDir, { recursive: true });
  const path = join(outputDir, `${name}.png`);
  await page.screenshot({ path });
  return path;
}

export async function typePin(page: Page, pin: string): Promise<void> {
  for (const digit of pin) await page.getByRole("button", { name: digit, exact: true }).click();
}

/** Venue step, person step (when offered), PIN step; resolves on the shell. */
export async function signIn(
  page: Page,
  baseUrl: string,
  person: string,
  pin: string,
  { venue = "DEMO", waitForShell = true } = {},
): Promise<void> {
  await page.goto(`${baseUrl}/login`);
  await waitReady(page);
  await page.getByTestId("venue-code").fill(venue);
  await page.getByTestId("venue-code").press("Enter");
  await page.getByTestId("person-list").getByRole("button", { name: person }).click();
  await typePin(page, pin);
  await page.waitForURL(`${baseUrl}/dashboard`);
  if (waitForShell) await page.getByRole("banner").waitFor();
}

/** Clicks `trigger` and saves the file the page then downloads into `dir`. */
export async function saveDownload(page: Page, trigger: Locator, dir: string): Promise<{ path: string; name: string }> {
  const [download] = await Promise.all([page.waitForEvent("download"), trigger.click()]);
  const name = download.suggestedFilename();
  const path = join(dir, name);
  await download.saveAs(path);
  return { path, name };
}

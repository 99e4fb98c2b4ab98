import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import ar from "../ui/i18n/ar.json";
import en from "../ui/i18n/en.json";
import { launchBrowser, newPage, screenshot, signIn, typePin, waitReady } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;

beforeAll(async () => {
  [service, browser] = await Promise.all([
    startService({}, [
      ["create-venue", "--code", "NORD", "--name", "Bar Nord", "--owner-first-name", "Katrin", "--owner-pin", "999999"],
      // Only the waiting test guesses here, so its limit touches no other test's venue.
      ["create-venue", "--code", "SUED", "--name", "Bar Süd", "--owner-first-name", "Ida", "--owner-pin", "888888"],
    ]),
    launchBrowser(),
  ]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

const filledDots = (page: Page) => page.locator('[data-testid="pin-dots"] .bg-\\[var\\(--coral\\)\\]').count();
const focused = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute("data-testid"));

describe("sign-in", () => {
  it("signs in through person picker and PIN pad; reload keeps the session; sign-out keeps the venue code", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    await screenshot(page, "signin-venue");
    await page.getByTestId("venue-code").fill("  demo ");
    expect(await page.getByTestId("venue-code").inputValue()).toBe("  DEMO ");
    await page.getByTestId("venue-code").press("Enter");
    await page.getByText("Wer bist du?").waitFor();
    // More than twelve people: the search field narrows the list.
    await page.getByPlaceholder("Name suchen").fill("alb");
    expect(await page.getByTestId("person-list").getByRole("button").count()).toBe(1);
    await screenshot(page, "signin-person");
    await page
      .getByTestId("person-list")
      .getByRole("button", { name: /Katrin Albrecht/ })
      .click();
    await page.getByText("PIN für Katrin Albrecht").waitFor();
    await typePin(page, "111111");
    await page.waitForURL(`${service.url}/dashboard`);
    await page.getByTestId("sidebar").waitFor();
    expect(await page.evaluate(() => localStorage.getItem("qlt_venue_code"))).toBe("DEMO");

    await page.reload();
    await waitReady(page);
    expect(page.url()).toBe(`${service.url}/dashboard`);
    await page.getByTestId("sidebar").waitFor();

    await page.getByTestId("account-menu").click();
    await page.getByRole("button", { name: "Abmelden" }).click();
    await page.waitForURL(`${service.url}/login`);
    expect(await page.getByTestId("venue-code").inputValue()).toBe("DEMO");
    expect(await page.evaluate(() => localStorage.getItem("qlt_token"))).toBeNull();
    await context.close();
  });

  it("signs in with the keyboard alone: code, search, a way back, PIN with a correction", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    await page.keyboard.type("demo");
    await page.keyboard.press("Enter");
    await page.getByText("Wer bist du?").waitFor();
    // The search field has the focus; with one name left, Enter picks it and the pad takes the focus.
    await page.keyboard.type("alb");
    await page.keyboard.press("Enter");
    await page.getByText("PIN für Katrin Albrecht").waitFor();
    expect(await focused(page)).toBe("pin-pad");
    // Enter on the way back goes back rather than into the pad.
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Enter");
    await page.getByText("Wer bist du?").waitFor();
    await page.keyboard.type("alb");
    await page.keyboard.press("Enter");
    await page.getByTestId("pin-pad").waitFor();
    await page.keyboard.type("119");
    await page.keyboard.press("Backspace");
    expect(await filledDots(page)).toBe(2);
    await page.keyboard.type("1111");
    await page.waitForURL(`${service.url}/dashboard`);
    await page.getByTestId("sidebar").waitFor();
    await context.close();
  });

  it("a newcomer chooses the language on the sign-in page: English, Arabic right to left; light and dark", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    const choice = page.getByTestId("language-choice");
    await choice.selectOption("en");
    await page.waitForFunction(() => document.documentElement.lang === "en");
    expect(await page.getByTestId("login-prompt").textContent()).toBe(en["auth.loginCodePrompt"]);
    expect(await page.getByTestId("venue-code").getAttribute("placeholder")).toBe(en["auth.loginCodePlaceholder"]);
    await screenshot(page, "signin-venue-en");

    await page.evaluate(() => localStorage.setItem("qlt-theme", "dark"));
    await page.reload();
    await waitReady(page);
    expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.className])).toEqual([
      "en",
      "dark",
    ]);
    await screenshot(page, "signin-venue-en-dark");
    await choice.selectOption("de");
    await page.getByText("Venue-Code eingeben, um fortzufahren").waitFor();
    await screenshot(page, "signin-venue-dark");

    await choice.selectOption("ar");
    await page.waitForFunction(() => document.documentElement.dir === "rtl");
    expect(await page.getByTestId("login-prompt").textContent()).toBe(ar["auth.loginCodePrompt"]);
    await screenshot(page, "signin-venue-arabic");
    await context.close();
  });

  it("after too many wrong PINs the page says how long to wait, and counts down", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    await page.getByTestId("venue-code").fill("SUED");
    await page.getByTestId("venue-code").press("Enter");
    await page.getByTestId("person-list").getByRole("button").first().click();
    const error = page.getByTestId("login-error");
    for (let attempt = 0; attempt < 8; attempt++) {
      await page.keyboard.type("000000");
      await error.waitFor();
      if ((await error.textContent()) !== "Ungültiger Venue-Code oder PIN.") break;
    }
    expect(await error.textContent()).toBe("Zu viele Versuche. Bitte kurz warten.");
    const wait = page.getByTestId("retry-wait");
    const first = await wait.textContent();
    expect(first).toMatch(/^Nächster Versuch in 1[45]:\d\d Min\.$/);
    await screenshot(page, "signin-too-many");
    await page.waitForFunction(
      (shown) => document.querySelector('[data-testid="retry-wait"]')?.textContent !== shown,
      first,
    );
    await context.close();
  });

  it("asked for reduced motion, the sign-in card appears without its entry animation", async () => {
    const durations = async (reducedMotion: boolean) => {
      const { context, page } = await newPage(browser, { reducedMotion });
      await page.goto(`${service.url}/login`);
      await waitReady(page);
      const duration = await page.locator(".animate-fade-up").evaluate((el) => getComputedStyle(el).animationDuration);
      await context.close();
      return duration;
    };
    expect(await durations(false)).toBe("0.25s");
    expect(await durations(true)).toBe("1e-05s");
  });

  it("a wrong PIN shows the message and clears the pad", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    await page.getByTestId("venue-code").fill("DEMO");
    await page.getByTestId("venue-code").press("Enter");
    await page
      .getByTestId("person-list")
      .getByRole("button", { name: /Lena Hoffmann/ })
      .click();
    await typePin(page, "000000");
    await page.getByTestId("login-error").waitFor();
    expect(await page.getByTestId("login-error").textContent()).toBe("Ungültiger Venue-Code oder PIN.");
    expect(await page.locator('[data-testid="pin-dots"] .bg-\\[var\\(--coral\\)\\]').count()).toBe(0);
    await screenshot(page, "signin-wrong-pin");
    // Typing again removes the message, and the right PIN signs in.
    await page.getByRole("button", { name: "4", exact: true }).click();
    expect(await page.getByTestId("login-error").count()).toBe(0);
    await typePin(page, "44444");
    await page.waitForURL(`${service.url}/dashboard`);
    await context.close();
  });

  it("the venue switcher refuses the current code and switches with a PIN alone", async () => {
    const { context, page } = await newPage(browser);
    await signIn(page, service.url, "Katrin Albrecht", "111111");
    await page.getByTestId("account-menu").click();
    await page.getByRole("button", { name: "Lokal wechseln" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("textbox").fill("demo");
    await dialog.getByRole("button", { name: "Weiter" }).click();
    await dialog.getByText("Sie sind bereits bei DEMO angemeldet.").waitFor();
    expect(await dialog.getByRole("button", { name: "1", exact: true }).count()).toBe(0);

    await dialog.getByRole("textbox").fill("nord");
    await dialog.getByRole("button", { name: "Weiter" }).click();
    await dialog.getByText("PIN für dieses Lokal eingeben.").waitFor();
    await typePin(page, "999999");
    await dialog.waitFor({ state: "detached" });
    await page.waitForFunction(() => localStorage.getItem("qlt_venue_code") === "NORD");
    await page.getByTestId("venue-name").getByText("Bar Nord").waitFor();
    await context.close();
  });

  it("a token the service no longer accepts returns to sign-in", async () => {
    const { context, page } = await newPage(browser);
    await page.goto(`${service.url}/login`);
    await waitReady(page);
    // Unexpired by its own claim, but not signed by this service: the first request gets a 401.
    await page.evaluate(() => {
      const payload = btoa(JSON.stringify({ exp: Math.floor(Date.now() / 1000) + 3600 })).replace(/=+$/, "");
      localStorage.setItem("qlt_token", `eyJhbGciOiJIUzI1NiJ9.${payload}.forged`);
      localStorage.setItem("qlt_staff", JSON.stringify({ id: "x", display_name: "X", role: "owner", venue_id: "v" }));
    });
    await page.goto(`${service.url}/dashboard`);
    await page.waitForURL(`${service.url}/login`);
    expect(await page.evaluate(() => localStorage.getItem("qlt_token"))).toBeNull();
    await context.close();
  });
});

describe("an expiring session", () => {
  let shortLived: RunningService;
  beforeAll(async () => {
    shortLived = await startService({ QUILLET_TOKEN_TTL: "2" });
  });
  afterAll(async () => shortLived?.stop());

  it("an expired token returns to sign-in", async () => {
    const { context, page } = await newPage(browser);
    // The session may already end while the shell loads on a slow machine; either way it ends at sign-in.
    await signIn(page, shortLived.url, "Katrin Albrecht", "111111", { waitForShell: false });
    await page.waitForTimeout(2500);
    await page.reload();
    await page.waitForURL(`${shortLived.url}/login`);
    await page.getByTestId("venue-code").waitFor();
    expect(await page.evaluate(() => localStorage.getItem("qlt_token"))).toBeNull();
    await context.close();
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { callApi, launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

let service: RunningService;
let browser: Browser;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

const owner = ["Katrin Albrecht", "111111"] as const;

async function openPage(page: Page): Promise<void> {
  await page.goto(`${service.url}/dashboard/reservierungen`);
  await page.getByTestId("week-strip").waitFor();
}

/** The open days of the week strip, in order. */
async function openDays(page: Page): Promise<string[]> {
  const tiles = page.locator('[data-testid^="strip-"][data-status="open"]');
  const ids = await tiles.evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-testid") ?? ""));
  return ids.map((id) => id.replace("strip-", ""));
}

/** Walks the week until the day's list shows at least `count` pending reservations. */
async function showDay(page: Page, day: string): Promise<void> {
  await page.getByTestId(`strip-${day}`).locator("button").first().click();
  await page.getByTestId("day-heading").waitFor();
  await page.waitForLoadState("networkidle");
}

async function dayWithPending(page: Page, count: number): Promise<string> {
  for (const day of await openDays(page)) {
    await showDay(page, day);
    if ((await page.locator('[data-testid="reservation-row"][data-status="pending"]').count()) >= count) return day;
  }
  throw new Error(`no day this week with ${count} pending reservations`);
}

async function newBookingStep2(page: Page): Promise<void> {
  await page.getByRole("banner").getByRole("button", { name: "Neu", exact: true }).click();
  await page.getByTestId("new-reservation").waitFor();
  await page.getByTestId("new-contact").click();
  await page.getByTestId("booking-first_name").waitFor();
}

interface Booked {
  status: string;
  area_id: string;
  table_id: string;
  starts_at: string;
}

/** The instant at which the venue's clock shows `wall` ("yyyy-MM-ddTHH:mm:ss", no zone). */
function instantOfWall(wall: string, zone: string): Date {
  const asUtc = new Date(`${wall}Z`);
  const shown = new Intl.DateTimeFormat("sv-SE", {
    timeZone: zone,
    year: "numeric",
    month: "2-digit",
    day: "2-digit",
    hour: "2-digit",
    minute: "2-digit",
    second: "2-digit",
    hourCycle: "h23",
  })
    .format(asUtc)
    .replace(" ", "T");
  return new Date(asUtc.getTime() - (new Date(`${shown}Z`).getTime() - asUtc.getTime()));
}

describe("reservations", () => {
  it("takes a telephone booking, keeps the typed values when the service refuses, and lists it", async () => {
    const { context, page, problems } = await newPage(browser);
    try {
      await signIn(page, service.url, ...owner);
      await openPage(page);
      await newBookingStep2(page);

      // Nothing is sent while names, telephone or area are missing.
      await page.getByTestId("booking-submit").click();
      await page.getByText("Bitte Bereich auswählen").waitFor();

      await page.getByTestId("booking-salutation").selectOption("Frau");
      await page.getByTestId("booking-first_name").fill("Eva");
      await page.getByTestId("booking-last_name").fill("Telefongast");
      await page.getByTestId("booking-phone").fill("+49 30 555 0101");
      await page.getByTestId("booking-email").fill("eva.telefongast@example.org");
      await page.getByRole("button", { name: "VIP", exact: true }).click();
      await page.getByTestId("booking-time").selectOption("19:30");
      await page.getByTestId("booking-area").filter({ hasText: "Saal" }).click();
      await page.getByTestId("booking-notes").fill("Fensterplatz");
      await screenshot(page, "guests-reservations-new-de-light");

      // The service refuses once: its words show, every typed value stays.
      await page.route("**/api/v1/res/reservations", (route) =>
        route.request().method() === "POST"
          ? route.fulfill({ status: 422, contentType: "application/json", body: '{"detail":"Der Saal ist belegt."}' })
          : route.continue(),
      );
      await page.getByTestId("booking-submit").click();
      await page.getByTestId("new-reservation").getByText("Der Saal ist belegt.").waitFor();
      expect(await page.getByTestId("booking-last_name").inputValue()).toBe("Telefongast");
      expect(await page.getByTestId("booking-notes").inputValue()).toBe("Fensterplatz");
      await page.unroute("**/api/v1/res/reservations");

      const sent = page.waitForRequest((r) => r.method() === "POST" && r.url().endsWith("/api/v1/res/reservations"));
      const answered = page.waitForResponse(
        (r) => r.request().method() === "POST" && r.url().endsWith("/api/v1/res/reservations"),
      );
      await page.getByTestId("booking-submit").click();
      const body = (await sent).postDataJSON() as Record<string, unknown>;
      const booked = (await (await answered).json()) as Booked;
      expect(body).toMatchObject({
        first_name: "Eva",
        last_name: "Telefongast",
        salutation: "Frau",
        tags: ["VIP"],
        email_opt_in: true,
        duration_minutes: 90,
        party_size: 2,
      });
      expect(body.starts_at).toMatch(/^\d{4}-\d{2}-\d{2}T19:30:00$/);
      await page.getByTestId("new-reservation").waitFor({ state: "detached" });

      const row = page.getByTestId("reservation-row").filter({ hasText: "Eva Telefongast" });
      await row.waitFor();
      expect(await row.textContent()).toContain("19:30");
      await page.getByTestId("detail-panel").getByText("Eva Telefongast").waitFor();

      // On the floor plan the guest holds the table the service chose, seen ten minutes into the booking.
      expect(booked).toMatchObject({ status: "confirmed", area_id: body.area_id });
      const zone =
        (await callApi<{ timezone?: string }>(page, "GET", "/api/v1/sv/venue")).json?.timezone ?? "Europe/Berlin";
      await page.clock.setFixedTime(new Date(instantOfWall(booked.starts_at, zone).getTime() + 10 * 60_000));
      // Moving within the page, not reloading it: a reload would judge the session by the moved clock.
      await page.getByRole("navigation", { name: "Reservierungen" }).getByRole("link", { name: "Tischplan" }).click();
      await page.getByRole("button", { name: "Saal", exact: true }).click();
      const tile = page.getByTestId(`plan-table-${booked.table_id}`);
      await expect.poll(() => tile.getAttribute("data-status")).toBe("occupied");
      await tile.click();
      expect(await page.getByTestId("table-panel").textContent()).toContain("Eva Telefongast");
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("confirms one waiting booking and declines another with a reason", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, ...owner);
      await openPage(page);
      const day = await dayWithPending(page, 2);
      const pending = page.locator('[data-testid="reservation-row"][data-status="pending"]');
      const first = (await pending.nth(0).getAttribute("data-id"))!;
      const second = (await pending.nth(1).getAttribute("data-id"))!;

      await page.locator(`[data-id="${first}"]`).getByTestId("row-confirm").click();
      await page.locator(`[data-id="${first}"][data-status="confirmed"]`).waitFor();

      await page.locator(`[data-id="${second}"]`).getByTestId("row-decline").click();
      const dialog = page.getByTestId("decline-dialog");
      await dialog.getByText("Sonstiges").click();
      expect(await dialog.getByTestId("decline-confirm").isDisabled()).toBe(true);
      await dialog.getByTestId("decline-text").fill("Geschlossene Gesellschaft");
      await screenshot(page, "guests-reservations-decline-de-light");
      const sent = page.waitForRequest((r) => r.url().includes(`/reservations/${second}/reject`));
      await dialog.getByTestId("decline-confirm").click();
      expect((await sent).postDataJSON()).toEqual({ reason: "Geschlossene Gesellschaft" });
      await page.locator(`[data-id="${second}"][data-status="rejected"]`).waitFor();

      // After a reload the service reports both changes itself.
      await page.reload();
      await page.getByTestId("week-strip").waitFor();
      await showDay(page, day);
      await page.locator(`[data-id="${first}"][data-status="confirmed"]`).waitFor();
      await page.locator(`[data-id="${second}"][data-status="rejected"]`).waitFor();
    } finally {
      await context.close();
    }
  });

  it("locks a day, after which the day offers no slots", async () => {
    const { context, page } = await newPage(browser);
    try {
      await signIn(page, service.url, ...owner);
      await openPage(page);
      const candidates = await page
        .locator('[data-testid^="strip-"][data-status="open"]:not([data-today])')
        .evaluateAll((nodes) => nodes.map((n) => (n.getAttribute("data-testid") ?? "").replace("strip-", "")));
      const day = candidates.at(-1)!;
      await page.getByTestId(`strip-${day}`).hover();
      await page.getByTestId(`day-options-${day}`).click();
      await page.getByTestId("day-options-menu").waitFor();
      await screenshot(page, "guests-reservations-day-options-de-light");
      await page.getByRole("button", { name: "Tag sperren" }).click();
      await page.locator(`[data-testid="strip-${day}"][data-status="gesperrt"]`).waitFor();

      const slots = await callApi<{ day_status: string; areas: { slots: unknown[] }[] }>(
        page,
        "GET",
        `/api/v1/res/availability/slots?date=${day}&party_size=2`,
      );
      expect(slots.status).toBe(200);
      const answer = slots.json!;
      expect(answer.day_status).toBe("gesperrt");
      expect(answer.areas.flatMap((area) => area.slots)).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it.each(looks)("shows the page and its dialogs (%s, %s)", async (locale, theme) => {
    const { context, page } = await newPage(browser, { width: 1280, height: 860, reducedMotion: true });
    try {
      await signIn(page, service.url, ...owner);
      await setLook(page, locale, theme);
      await openPage(page);
      await dayWithPending(page, 1);
      await page.getByTestId("reservation-row").first().locator("button").first().click();
      await page.getByTestId("detail-panel").waitFor();
      await screenshot(page, `guests-reservations-${locale}-${theme}`);

      await page
        .locator('[data-testid="reservation-row"][data-status="pending"]')
        .first()
        .getByTestId("row-decline")
        .click();
      await page.getByTestId("decline-dialog").waitFor();
      await screenshot(page, `guests-reservations-decline-${locale}-${theme}`);
      await page.keyboard.press("Escape");
      await page.getByTestId("decline-dialog").waitFor({ state: "detached" });

      const day = (await openDays(page)).at(-1)!;
      await page.getByTestId(`strip-${day}`).hover();
      await page.getByTestId(`day-options-${day}`).click();
      await page.getByTestId("day-options-menu").waitFor();
      await screenshot(page, `guests-reservations-day-options-${locale}-${theme}`);
      await page.keyboard.press("Escape");

      await page.getByRole("button", { name: locale === "de" ? "Kalender" : "Calendar" }).click();
      await page.getByTestId("month-calendar").waitFor();
      await page.waitForLoadState("networkidle");
      await screenshot(page, `guests-reservations-calendar-${locale}-${theme}`);

      await page
        .getByRole("banner")
        .getByRole("button", { name: locale === "de" ? "Neu" : "New", exact: true })
        .click();
      await page.getByTestId("contact-search").fill("Mü");
      await page.waitForLoadState("networkidle");
      await screenshot(page, `guests-reservations-lookup-${locale}-${theme}`);
      await page.getByTestId("new-contact").click();
      await page.getByTestId("booking-submit").click();
      await screenshot(page, `guests-reservations-missing-${locale}-${theme}`);
      await page.getByTestId("booking-first_name").fill("Eva");
      await page.getByTestId("booking-last_name").fill("Telefongast");
      await page.getByTestId("booking-phone").fill("+49 30 555 0101");
      await page.getByTestId("booking-area").first().click();
      await page.getByTestId("booking-notes").fill(locale === "de" ? "Fensterplatz" : "Window seat");
      await screenshot(page, `guests-reservations-filled-${locale}-${theme}`);
    } finally {
      await context.close();
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { callApi, launchBrowser, looks, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";

// The tables screen and the floor plan against the demo venue: seats edited and refused, a table
// moved and still there after a reload, a failed move put back, today's state on the live plan.

let service: RunningService;
let browser: Browser;

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
});
afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

type Answer = Awaited<
  ReturnType<typeof callApi<{ timezone?: string; areas?: { id: string }[]; tables?: { id: string }[] }>>
>;

const call = (page: Page, method: string, path: string, body?: unknown): Promise<Answer> =>
  callApi(page, method, path, body);

async function signedIn(locale = "de", theme = "light") {
  const opened = await newPage(browser, { width: 1440, height: 900 });
  await signIn(opened.page, service.url, "Katrin Albrecht", "111111");
  await setLook(opened.page, locale, theme);
  return opened;
}

const position = async (page: Page, testId: string) => {
  const tile = page.getByTestId(testId);
  return { x: Number(await tile.getAttribute("data-x")), y: Number(await tile.getAttribute("data-y")) };
};

/** Drags a tile by screen pixels with the real pointer, in small steps as a hand would. */
async function drag(page: Page, testId: string, dx: number, dy: number) {
  const box = await page.getByTestId(testId).boundingBox();
  if (!box) throw new Error(`${testId} not shown`);
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2, { steps: 5 });
  await page.mouse.move(x + dx, y + dy, { steps: 5 });
  await page.mouse.up();
}

async function firstTileId(page: Page): Promise<string> {
  const tile = page.locator('[data-testid^="plan-table-"]').first();
  await tile.waitFor();
  return (await tile.getAttribute("data-testid")) ?? "";
}

describe("tables screen", () => {
  it("saves a table's seat range, and shows a refused range beside its field", async () => {
    const { context, page, problems } = await signedIn();
    try {
      await page.goto(`${service.url}/dashboard/reservierungen/tische`);
      const card = page.locator('[data-testid^="table-card-"]').first();
      const cardId = (await card.getAttribute("data-testid")) ?? "";
      const sameCard = page.getByTestId(cardId);

      await sameCard.getByTestId("table-edit").click();
      await sameCard.getByTestId("table-min").fill("2");
      await sameCard.getByTestId("table-max").fill("7");
      await sameCard.getByRole("button", { name: "Speichern" }).click();
      await expect.poll(() => sameCard.getByTestId("table-card-seats").textContent()).toBe("2 – 7 P.");
      await page.reload();
      await expect.poll(() => sameCard.getByTestId("table-card-seats").textContent()).toBe("2 – 7 P.");

      // A minimum above the maximum is refused; the reason stands under the minimum, the form stays.
      await sameCard.getByTestId("table-edit").click();
      await sameCard.getByTestId("table-min").fill("9");
      await sameCard.getByRole("button", { name: "Speichern" }).click();
      const minField = sameCard.getByTestId("table-min");
      await expect.poll(() => minField.getAttribute("aria-invalid")).toBe("true");
      const reason = sameCard.getByRole("alert");
      expect(await reason.textContent()).toContain("⚠");
      expect(await sameCard.getByTestId("table-max").getAttribute("aria-invalid")).toBe("false");
      // An emptied maximum counts as 0 and is refused beside the maximum.
      await minField.fill("1");
      await sameCard.getByTestId("table-max").fill("");
      await sameCard.getByRole("button", { name: "Speichern" }).click();
      await expect.poll(() => sameCard.getByTestId("table-max").getAttribute("aria-invalid")).toBe("true");
      await sameCard.getByRole("button", { name: "Abbrechen" }).click();
      await expect.poll(() => sameCard.getByTestId("table-card-seats").textContent()).toBe("2 – 7 P.");
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

describe("floor plan", () => {
  it("keeps a moved table where it was dropped after a reload", async () => {
    const { context, page, problems } = await signedIn();
    try {
      await page.goto(`${service.url}/dashboard/tischplan`);
      const tile = await firstTileId(page);
      await page.getByTestId("plan-mode-edit").click();
      const before = await position(page, tile);
      await drag(page, tile, 160, 110);
      await page.getByTestId("plan-status").getByText("Gespeichert").waitFor();
      const after = await position(page, tile);
      expect(after).not.toEqual(before);
      expect(after.x % 50).toBe(0);
      expect(after.y % 50).toBe(0);

      await page.reload();
      await page.getByTestId(tile).waitFor();
      expect(await position(page, tile)).toEqual(after);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("puts a table back and says so when its new place cannot be saved", async () => {
    const { context, page } = await signedIn();
    try {
      await page.route("**/api/v1/res/tables/**", (route) =>
        route.request().method() === "PATCH"
          ? route.fulfill({ status: 422, contentType: "application/json", body: '{"detail":"nein"}' })
          : route.fallback(),
      );
      await page.goto(`${service.url}/dashboard/tischplan`);
      const tile = await firstTileId(page);
      await page.getByTestId("plan-mode-edit").click();
      const before = await position(page, tile);
      await drag(page, tile, 200, 0);
      await page.getByTestId("plan-status").getByText("Position nicht gespeichert", { exact: false }).waitFor();
      expect(await position(page, tile)).toEqual(before);
    } finally {
      await context.close();
    }
  });

  it("can never drop a table off the canvas", async () => {
    const { context, page } = await signedIn();
    try {
      await page.goto(`${service.url}/dashboard/tischplan`);
      const tile = await firstTileId(page);
      await page.getByTestId("plan-mode-edit").click();
      await drag(page, tile, 3000, 3000);
      await page.getByTestId("plan-status").getByText("Gespeichert").waitFor();
      expect(await position(page, tile)).toEqual({ x: 1250, y: 800 });
    } finally {
      await context.close();
    }
  });

  it("shows today's reservation on its table and in the table's panel", async () => {
    const { context, page, problems } = await signedIn();
    try {
      await page.goto(`${service.url}/dashboard/tischplan`);
      await firstTileId(page);
      const zone = (await call(page, "GET", "/api/v1/sv/venue")).json?.timezone ?? "Europe/Berlin";
      const wall = new Intl.DateTimeFormat("sv-SE", {
        timeZone: zone,
        year: "numeric",
        month: "2-digit",
        day: "2-digit",
        hour: "2-digit",
        minute: "2-digit",
        hourCycle: "h23",
      })
        .format(new Date())
        .replace(" ", "T");
      const today = wall.slice(0, 10);
      await call(page, "PUT", `/api/v1/res/open-times/overrides/${today}`, { status: "open" });
      const areas = (await call(page, "GET", "/api/v1/res/areas")).json?.areas ?? [];
      const tables = (await call(page, "GET", `/api/v1/res/areas/${areas[0]!.id}/tables`)).json?.tables ?? [];
      // The first table free right now takes the walk-in; one already seated answers with a refusal.
      let seated: string | undefined;
      for (const table of tables) {
        const made = await call(page, "POST", "/api/v1/res/reservations", {
          first_name: "Lena",
          last_name: "Tischtest",
          phone: "+49 170 0000000",
          area_id: areas[0]!.id,
          table_id: table.id,
          starts_at: `${wall}:00`,
          duration_minutes: 120,
          party_size: 2,
          notes: "Fensterplatz",
        });
        if (made.status === 201 || made.status === 200) {
          seated = table.id;
          break;
        }
      }
      expect(seated).toBeDefined();

      await page.reload();
      const tile = page.getByTestId(`plan-table-${seated}`);
      await expect.poll(() => tile.getAttribute("data-status")).toBe("occupied");
      await tile.click();
      const panel = page.getByTestId("table-panel");
      await panel.getByText("Aktuell").waitFor();
      expect(await panel.textContent()).toContain("Lena Tischtest");
      expect(await panel.textContent()).toContain('"Fensterplatz"');
      await screenshot(page, "guests-tischplan-panel-de-light");
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows the unavailable notice, not free tables, when today's reservations cannot be read", async () => {
    const { context, page } = await signedIn();
    try {
      await page.route("**/api/v1/res/reservations?*", (route) =>
        route.fulfill({ status: 503, contentType: "application/json", body: '{"detail":"down"}' }),
      );
      await page.goto(`${service.url}/dashboard/tischplan`);
      const tile = await firstTileId(page);
      await page.getByText("Reservierungen konnten nicht geladen werden").first().waitFor({ timeout: 15_000 });
      expect(await page.getByTestId(tile).getAttribute("data-status")).toBe("unknown");
      expect(await page.getByTestId("plan-count-free").count()).toBe(0);
      expect(await page.locator('[data-status="free"]').count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

describe("both screens in every language and theme", () => {
  it.each(looks)("%s, %s", async (locale, theme) => {
    const { context, page, problems } = await signedIn(locale, theme);
    try {
      await page.goto(`${service.url}/dashboard/reservierungen/tische`);
      await page.locator('[data-testid^="table-card-"]').first().waitFor();
      await screenshot(page, `guests-tische-${locale}-${theme}`);
      await page.goto(`${service.url}/dashboard/tischplan`);
      await firstTileId(page);
      await page.getByTestId("plan-count-free").waitFor();
      await screenshot(page, `guests-tischplan-live-${locale}-${theme}`);
      await page.getByTestId("plan-mode-edit").click();
      await screenshot(page, `guests-tischplan-edit-${locale}-${theme}`);
      expect(problems).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

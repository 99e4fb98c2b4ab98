import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { cell, createShifts, drag, freeCell, nextWeekDays, openPlan, toast } from "./team/plan";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const days = nextWeekDays();
const [monday, tuesday, wednesday, thursday] = days as [string, string, string, string];

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page } = await newPage(browser, { width: 1440, height: 1600 }));
  await signIn(page, service.url, "Katrin Albrecht", "111111");
  await openPlan(page, service.url, 1);
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
});

describe("the shift plan of next week", () => {
  it("creates shifts for three days with two people and shows them in the grid", async () => {
    await createShifts(page, {
      area: "Backoffice",
      start: "07:00",
      end: "09:30",
      firstDay: monday,
      lastDay: wednesday,
      people: ["Sabine Krüger", "Claudia Braun"],
    });
    for (const person of ["Sabine Krüger", "Claudia Braun"]) {
      for (const day of days.slice(0, 3)) {
        await cell(page, person, day).getByText("07:00-09:30").waitFor();
      }
    }
    expect(await page.locator('[data-testid="shift-chip"]:has-text("07:00-09:30")').count()).toBe(6);
    await screenshot(page, "team-week-grid");
  });

  it("drags an open shift onto a person; refused moves say why", async () => {
    await createShifts(page, {
      area: "Garderobe",
      start: "06:00",
      end: "07:00",
      firstDay: thursday,
      lastDay: thursday,
    });
    const openChip = page.locator(`[data-testid="open-cell"][data-day="${thursday}"] [data-testid="shift-chip"]`, {
      hasText: "06:00-07:00",
    });
    await openChip.waitFor();

    const freeOtherDay = page
      .locator(`[data-testid="grid-cell"][data-day="${days[6]}"]:not(:has([data-testid="shift-chip"]))`)
      .first();
    // Open-shift chips say their area.
    expect(await openChip.getByTestId("chip-area").textContent()).toBe("Garderobe");
    await drag(page, openChip, freeOtherDay);
    await toast(page, "Eine offene Schicht wird an ihrem eigenen Tag besetzt.").waitFor();

    const busy = page
      .locator(`[data-testid="grid-cell"][data-day="${thursday}"]:has([data-testid="shift-chip"])`)
      .first();
    const busyName = await busy.getAttribute("data-staff-name");
    await drag(page, openChip, busy);
    await toast(page, `${busyName} hat an diesem Tag schon eine Schicht.`).waitFor();

    await drag(page, openChip, cell(page, "Sabine Krüger", thursday));
    await cell(page, "Sabine Krüger", thursday).getByText("06:00-07:00").waitFor();
    await openChip.waitFor({ state: "detached" });
    await toast(page, "Sabine Krüger eingeteilt.").waitFor();
  });

  it("adds staff from the drawer and confirms only what the service accepted", async () => {
    await cell(page, "Sabine Krüger", thursday).getByText("06:00-07:00").click();
    const drawer = page.getByTestId("shift-drawer");
    await drawer.getByRole("tab", { name: "Personal" }).click();
    expect(await drawer.getByTestId("assigned-figure").textContent()).toBe("1/1");
    await drawer.getByTestId("add-staff").click();
    await drawer.getByTestId("available-staff").locator("input:not([disabled])").first().check();
    await drawer.getByTestId("add-staff-confirm").click();
    await page.getByText("✓ 1 Mitarbeiter hinzugefügt").waitFor();
    await drawer.getByTestId("assigned-figure").getByText("2/1").waitFor();
    await page.keyboard.press("Escape");
    await drawer.waitFor({ state: "detached" });
  });

  it("meets the 409 when a second browser edits the same shift first", async () => {
    const chip = cell(page, "Sabine Krüger", monday).getByText("07:00-09:30");
    await chip.click();
    const drawer = page.getByTestId("shift-drawer");
    await drawer.getByTestId("drawer-edit").click();
    await drawer.getByTestId("edit-end").fill("10:00");

    const second = await newPage(browser, { width: 1280, height: 800 });
    await signIn(second.page, service.url, "Jonas Becker", "222222");
    await openPlan(second.page, service.url, 1);
    await cell(second.page, "Sabine Krüger", monday).getByText("07:00-09:30").click();
    const other = second.page.getByTestId("shift-drawer");
    await other.getByTestId("drawer-edit").click();
    await other.getByTestId("edit-start").fill("06:30");
    await other.getByTestId("drawer-save").click();
    await second.page.getByText("✓ Schicht gespeichert").waitFor();
    await second.context.close();

    await drawer.getByTestId("drawer-save").click();
    await page.getByText("Schicht wurde zwischenzeitlich geändert — bitte neu laden.").waitFor();
    // The typed values stay for another try.
    expect(await drawer.getByTestId("edit-end").inputValue()).toBe("10:00");
    expect(await drawer.getByTestId("drawer-break").textContent()).toBe("0 Min.");
    await screenshot(page, "team-drawer");
    expect(await page.getByText(/Felder ausgewählt/).count()).toBe(0);
    await page.keyboard.press("Escape");
    await drawer.waitFor({ state: "detached" });
    await cell(page, "Sabine Krüger", monday).getByText("06:30-09:30").waitFor();
  });

  it("publishes the week's unpublished shifts at once", async () => {
    const button = page.getByTestId("publish-all");
    const label = (await button.textContent()) ?? "";
    const count = Number(/^(\d+) veröffentlichen$/.exec(label)?.[1]);
    expect(count).toBeGreaterThanOrEqual(5);
    await button.click();
    await toast(page, `${count} Schichten veröffentlicht.`).waitFor();
    // Exact text: a case-blind match would also take the stale "5 veröffentlichen".
    await button.filter({ hasText: /^Veröffentlichen$/ }).waitFor();
    expect(await button.isDisabled()).toBe(true);
  });

  it("shows the month with one dot per shift", async () => {
    await page.getByRole("status").filter({ hasText: "bitte neu laden" }).waitFor({ state: "detached" });
    await page.getByTestId("view-month").click();
    await page.getByTestId("month-grid").waitFor();
    // The grid shows before the month's shifts have arrived.
    await expect.poll(() => page.getByTestId("month-dot").count()).toBeGreaterThan(20);
    await screenshot(page, "team-month");
  });
});

describe("planning by drag", () => {
  it("hands a shift to another person the same day, and takes it back from the toast", async () => {
    await page.getByTestId("view-week").click();
    await page.getByTestId("week-grid").waitFor();
    await page.getByTestId("availability-toggle").check();
    const chip = cell(page, "Sabine Krüger", tuesday).getByText("07:00-09:30");
    const target = freeCell(page, tuesday);
    const name = (await target.getAttribute("data-staff-name"))!;
    await drag(page, chip, target);
    await toast(page, `Schicht von Sabine Krüger an ${name} übergeben.`).waitFor();
    await cell(page, name, tuesday).getByText("07:00-09:30").waitFor();
    expect(await cell(page, "Sabine Krüger", tuesday).getByText("07:00-09:30").count()).toBe(0);

    await page.getByTestId("toast-region").getByRole("button", { name: "Rückgängig" }).click();
    await toast(page, "Rückgängig gemacht.").waitFor();
    await cell(page, "Sabine Krüger", tuesday).getByText("07:00-09:30").waitFor();
    expect(await cell(page, name, tuesday).getByText("07:00-09:30").count()).toBe(0);
  });

  it("moves a shift along its row to another day, refuses a busy day, and undoes the move", async () => {
    const chip = () => cell(page, "Sabine Krüger", wednesday).getByText("07:00-09:30");
    // Thursday already holds her 06:00 shift.
    await drag(page, chip(), cell(page, "Sabine Krüger", thursday));
    await toast(page, "Sabine Krüger hat an diesem Tag schon eine Schicht.").waitFor();

    const weekend = days[5]!;
    const target = cell(page, "Sabine Krüger", weekend);
    expect(await target.getByTestId("shift-chip").count()).toBe(0);
    await drag(page, chip(), target);
    await toast(page, /^Schicht auf .+ verschoben\.$/).waitFor();
    await target.getByText("07:00-09:30").waitFor();
    expect(await chip().count()).toBe(0);

    await page.getByTestId("toast-region").getByRole("button", { name: "Rückgängig" }).click();
    await chip().waitFor();
    expect(await target.getByText("07:00-09:30").count()).toBe(0);
  });

  it("filters by the venue's work area", async () => {
    await page.getByTestId("area-filter").click();
    await page.getByTestId("area-filter-options").getByRole("button", { name: "Theke" }).click();
    const shown = page.locator('[data-testid="grid-cell"] [data-testid="shift-chip"]');
    await expect.poll(() => shown.count()).toBeGreaterThan(0);
    const areas = await shown.evaluateAll((chips) => chips.map((c) => c.getAttribute("data-area")));
    expect(new Set(areas)).toEqual(new Set(["Theke"]));
    // The legend and the filter list the venue's areas in its order.
    const venueAreas = await page.evaluate(async () => {
      const answer = await fetch("/api/v1/sv/venue/work-areas", {
        headers: { Authorization: `Bearer ${localStorage.getItem("qlt_token")}` },
      });
      return ((await answer.json()) as { work_areas: { label: string }[] }).work_areas.map((a) => a.label);
    });
    const legend = await page.getByTestId("legend-area").allTextContents();
    expect(legend.slice(0, venueAreas.length)).toEqual(venueAreas);
    await page.getByTestId("area-filter").click();
    await page.getByTestId("area-filter-options").getByRole("button", { name: "Alle" }).click();
    await page.getByTestId("availability-toggle").uncheck();
  });
});

describe("the plan fits the desktop window", () => {
  it("shows a week in 1024×700 without a page-wide scrollbar, the day header staying in view", async () => {
    const small = await newPage(browser, { width: 1024, height: 700 });
    await signIn(small.page, service.url, "Katrin Albrecht", "111111");
    await openPlan(small.page, service.url, 1);
    const overflow = () =>
      small.page.evaluate(() => {
        const main = document.querySelector("main")!;
        return { page: document.documentElement.scrollWidth - innerWidth, main: main.scrollWidth - main.clientWidth };
      });
    expect(await overflow()).toEqual({ page: 0, main: 0 });
    const grid = small.page.getByTestId("week-grid");
    const header = small.page.getByTestId("day-header").first();
    const before = (await header.boundingBox())!.y;
    await grid.evaluate((g) => (g.scrollTop = g.scrollHeight));
    await expect.poll(async () => (await header.boundingBox())!.y).toBe(before);
    expect(await header.isVisible()).toBe(true);
    await screenshot(small.page, "team-plan-week-1024");

    // Away from this week a "Heute" button leads back; the label names the days shown.
    await small.page.getByTestId("period-today").click();
    await small.page.getByTestId("period-today").waitFor({ state: "detached" });
    await small.page.getByTitle("Mehr Tage anzeigen").click();
    expect(await small.page.getByTestId("period-label").textContent()).toMatch(/^KW \d+–\d+: /);
    await small.context.close();
  });

  it("shows a whole month in 1280 wide", async () => {
    const wide = await newPage(browser, { width: 1280, height: 800 });
    await signIn(wide.page, service.url, "Katrin Albrecht", "111111");
    await openPlan(wide.page, service.url);
    await wide.page.getByTestId("view-month").click();
    const month = wide.page.getByTestId("month-grid");
    await month.waitFor();
    expect(await month.evaluate((m) => m.scrollWidth - m.clientWidth)).toBe(0);
    expect(await wide.page.evaluate(() => document.documentElement.scrollWidth - innerWidth)).toBe(0);
    await wide.context.close();
  });
});

describe("a staff member", () => {
  it("reads the plan with their own shifts ringed and no planning controls", async () => {
    const staff = await newPage(browser, { width: 1280, height: 800 });
    await signIn(staff.page, service.url, "Lena Hoffmann", "444444");
    await openPlan(staff.page, service.url);
    const p = staff.page;
    expect(await p.getByTestId("schichtplan-page").getAttribute("data-can-plan")).toBe("false");
    for (const control of ["add-shift", "publish-all"]) expect(await p.getByTestId(control).count()).toBe(0);
    expect(await p.getByText("Schicht-Tauschbörse").count()).toBe(0);
    expect(await p.getByRole("banner").getByRole("button", { name: "Schicht eintragen" }).count()).toBe(0);
    await p.getByTestId("plan-legend").getByText("Meine Schichten").waitFor();

    const own = p.locator('[data-testid="shift-chip"][data-own]');
    await expect.poll(() => own.count()).toBeGreaterThan(0);
    const ownRows = await own.evaluateAll((chips) => [
      ...new Set(chips.map((c) => c.closest("[data-staff-name]")!.getAttribute("data-staff-name"))),
    ]);
    expect(ownRows).toEqual(["Lena Hoffmann"]);
    // No menu, no drag, no create from a cell.
    await own.first().click({ button: "right" });
    expect(await p.getByTestId("shift-menu").count()).toBe(0);
    await p.locator('[data-testid="grid-cell"]:not(:has([data-testid="shift-chip"]))').first().click();
    expect(await p.getByTestId("add-shift-dialog").count()).toBe(0);
    await screenshot(p, "team-plan-staff-read-view");
    await staff.context.close();
  });
});

describe("screenshots", () => {
  it.each([
    ["de", "light"],
    ["en", "dark"],
    ["en", "light"],
    ["de", "dark"],
  ])("week, month and the read view in %s, %s", async (locale, theme) => {
    for (const [person, pin, name] of [
      ["Katrin Albrecht", "111111", "manager"],
      ["Lena Hoffmann", "444444", "staff"],
    ] as const) {
      const shot = await newPage(browser, { width: 1280, height: 800 });
      await shot.context.addInitScript(
        ([l, th]) => {
          localStorage.setItem("qlt_locale", l!);
          localStorage.setItem("qlt-theme", th!);
        },
        [locale, theme],
      );
      await signIn(shot.page, service.url, person, pin);
      await openPlan(shot.page, service.url, 1);
      await shot.page.getByTestId("shift-chip").first().waitFor();
      await shot.page.waitForTimeout(400);
      await screenshot(shot.page, `team-plan-${name}-week-${locale}-${theme}`);
      if (name === "manager") {
        await shot.page.getByTestId("view-month").click();
        await shot.page.getByTestId("month-dot").first().waitFor();
        await screenshot(shot.page, `team-plan-month-${locale}-${theme}`);
      }
      await shot.context.close();
    }
  });
});

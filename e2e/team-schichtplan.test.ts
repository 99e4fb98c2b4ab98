import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { cell, createShifts, drag, nextWeekDays, openPlan } from "./team/plan";

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const days = nextWeekDays();
const [monday, , wednesday, thursday] = days as [string, string, string, string];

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
    await drag(page, openChip, freeOtherDay);
    await page
      .getByTestId("toast-region")
      .getByText("Verschieben auf einen anderen Tag ist noch nicht möglich.")
      .waitFor();

    const busy = page
      .locator(`[data-testid="grid-cell"][data-day="${thursday}"]:has([data-testid="shift-chip"])`)
      .first();
    await drag(page, openChip, busy);
    await page.getByTestId("toast-region").getByText("Diese Person hat an diesem Tag schon eine Schicht.").waitFor();

    await drag(page, openChip, cell(page, "Sabine Krüger", thursday));
    await cell(page, "Sabine Krüger", thursday).getByText("06:00-07:00").waitFor();
    await openChip.waitFor({ state: "detached" });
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
    await page.getByTestId("publish-report").getByText(`${count} Schichten veröffentlicht.`).waitFor();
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

describe("a staff member", () => {
  it("sees the plan but is refused when creating a shift", async () => {
    const staff = await newPage(browser, { width: 1280, height: 800 });
    await signIn(staff.page, service.url, "Lena Hoffmann", "444444");
    await openPlan(staff.page, service.url, 1);
    await staff.page.getByTestId("add-shift").click();
    const dialog = staff.page.getByTestId("add-shift-dialog");
    await dialog.getByRole("combobox").first().selectOption("Service");
    await dialog.getByTestId("create-shifts").click();
    await dialog.getByRole("alert").getByText("Keine Berechtigung für diese Aktion.").waitFor();
    await staff.context.close();
  });
});

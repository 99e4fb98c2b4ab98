import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { launchBrowser, newPage, screenshot, setLook, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { cell, nextWeekDays, openPlan } from "./team/plan";

// The demo venue: Marie Schulz is on holiday all next week; Emre Demir has asked to give a shift
// to Felix Richter; Lena Hoffmann is a plain staff member.
let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const days = nextWeekDays();
const [, tuesday] = days as [string, string];
const germanDay = (day: string) => day.split("-").reverse().join(".");

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  ({ context, page } = await newPage(browser, { width: 1440, height: 1200 }));
  await signIn(page, service.url, "Katrin Albrecht", "111111");
  await openPlan(page, service.url, 1);
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
});

const dialog = () => page.getByTestId("add-shift-dialog");
const option = (name: string) => dialog().getByTestId("staff-option").filter({ hasText: name });
const drawer = () => page.getByTestId("shift-drawer");

/** A day of next week on which the person has no shift yet. */
async function freeDay(on: Page, person: string): Promise<string> {
  for (const day of days.slice(1)) {
    if ((await cell(on, person, day).getByTestId("shift-chip").count()) === 0) return day;
  }
  throw new Error(`${person} has no free day next week`);
}

/** A click on the person's empty cell of that day: the dialog opens with both. */
async function openFromCell(person: string, day: string, on = page): Promise<void> {
  await cell(on, person, day).click({ position: { x: 8, y: 8 } });
  await on.getByTestId("add-shift-dialog").waitFor();
}

async function fillShift(area: string, start: string, end: string): Promise<void> {
  await dialog().getByTestId("area-select").selectOption(area);
  await dialog().getByTestId("start-time").fill(start);
  await dialog().getByTestId("end-time").fill(end);
  await dialog().getByTestId("end-time").press("Tab");
}

async function openChip(person: string, day: string, time: string): Promise<Locator> {
  await cell(page, person, day).getByText(time).click();
  await drawer().waitFor();
  return drawer();
}

async function closeDrawer(): Promise<void> {
  await page.keyboard.press("Escape");
  await drawer().waitFor({ state: "detached" });
}

describe("the creation dialog carries its context", () => {
  it("a cell ticks its person and day; the absent are marked before anything is sent", async () => {
    expect(await freeDay(page, "Leon Fischer")).toBe(tuesday);
    await openFromCell("Leon Fischer", tuesday);
    expect(await dialog().getByTestId("first-day").inputValue()).toBe(germanDay(tuesday));
    expect(await dialog().getByTestId("last-day").inputValue()).toBe(germanDay(tuesday));
    expect(await option("Leon Fischer").getByRole("checkbox").isChecked()).toBe(true);
    expect(await dialog().getByTestId("staff-picker").locator("input:checked").count()).toBe(1);
    await option("Marie Schulz").getByTestId("staff-mark").getByText("Abwesend").waitFor();
    expect(await option("Leon Fischer").getAttribute("data-marked")).toBeNull();
  });

  it("says exactly which assignment was refused, and a retry makes no second shift", async () => {
    await fillShift("Theke", "05:00", "07:00");
    await option("Marie Schulz").getByRole("checkbox").check();
    await dialog().getByTestId("refused-ticked").waitFor();
    await dialog().getByTestId("create-shifts").click();
    const alert = dialog().getByRole("alert");
    await alert.waitFor();
    expect(await alert.textContent()).toMatch(
      /^Schicht angelegt, aber 1 Zuweisung\(en\) abgelehnt: Marie Schulz kann nicht zugewiesen werden: Abwesend/,
    );
    await screenshot(page, "team-shift-dialog-refused");

    await option("Marie Schulz").getByRole("checkbox").uncheck();
    await dialog().getByTestId("create-shifts").click();
    await dialog().waitFor({ state: "detached" });
    await cell(page, "Leon Fischer", tuesday).getByText("05:00-07:00").waitFor();
    expect(
      await page.locator(`[data-day="${tuesday}"] [data-testid="shift-chip"]:has-text("05:00-07:00")`).count(),
    ).toBe(1);
  });

  it("the toolbar button opens on the first shown day with nobody ticked", async () => {
    await page.getByTestId("add-shift").click();
    await dialog().waitFor();
    expect(await dialog().getByTestId("first-day").inputValue()).toBe(germanDay(days[0]!));
    expect(await dialog().getByTestId("staff-picker").locator("input:checked").count()).toBe(0);
    await page.keyboard.press("Escape");
    await dialog().waitFor({ state: "detached" });
  });

  it("marks someone already on an overlapping shift", async () => {
    await openFromCell("Paul Zimmermann", tuesday);
    await fillShift("Theke", "06:00", "08:00");
    await option("Leon Fischer")
      .getByTestId("staff-mark")
      .getByText(/Schon eingeplant: Theke 05:00–07:00/)
      .waitFor();
    await page.keyboard.press("Escape");
    await dialog().waitFor({ state: "detached" });
  });
});

describe("the drawer's people", () => {
  it("removes a person: the shift becomes open", async () => {
    const panel = await openChip("Leon Fischer", tuesday, "05:00-07:00");
    await panel.getByRole("tab", { name: "Personal" }).click();
    await panel.getByTestId("remove-person").click();
    await page.getByText("✓ Leon Fischer von der Schicht genommen").waitFor();
    await panel.getByText("Kein Mitarbeiter zugewiesen.").waitFor();
    await closeDrawer();
    await page
      .locator(`[data-testid="open-cell"][data-day="${tuesday}"] [data-testid="shift-chip"]`, {
        hasText: "05:00-07:00",
      })
      .waitFor();
  });

  let swapDay = "";
  it("shows durations as hours and minutes", async () => {
    swapDay = await freeDay(page, "Felix Richter");
    await openFromCell("Felix Richter", swapDay);
    await fillShift("Theke", "06:00", "11:00");
    await dialog().getByTestId("create-shifts").click();
    await dialog().waitFor({ state: "detached" });
    const panel = await openChip("Felix Richter", swapDay, "06:00-11:00");
    expect(await panel.getByTestId("drawer-duration").textContent()).toBe("5 Std. 0 Min. · ");
    await screenshot(page, "team-shift-drawer-details-de-light");
    await closeDrawer();
  });

  it("swaps from the context menu: the shift goes to the one chosen", async () => {
    await cell(page, "Felix Richter", swapDay).getByText("06:00-11:00").click({ button: "right" });
    await page.getByTestId("shift-menu").getByRole("menuitem", { name: "Tauschen" }).click();
    const panel = drawer();
    await panel.getByTestId("swap-panel").waitFor();
    expect(await panel.getByTestId("swap-from").inputValue()).not.toBe("");
    // Marie is on holiday: offered, but not choosable, with the reason.
    const marie = panel.getByTestId("swap-candidates").locator("label", { hasText: "Marie Schulz" });
    expect(await marie.getByRole("radio").isDisabled()).toBe(true);
    await panel.getByTestId("swap-candidates").locator("label", { hasText: "Emre Demir" }).getByRole("radio").check();
    await screenshot(page, "team-shift-drawer-swap-de-light");
    await panel.getByTestId("swap-confirm").click();
    await page.getByText("✓ Emre Demir übernimmt für Felix Richter").waitFor();
    await closeDrawer();
    await cell(page, "Emre Demir", swapDay).getByText("06:00-11:00").waitFor();
    expect(await cell(page, "Felix Richter", swapDay).getByText("06:00-11:00").count()).toBe(0);
  });
});

describe("the exchange panel", () => {
  it("shows the day in words and who takes over", async () => {
    const panel = page.getByTestId("exchange-panel");
    await panel.getByText("Schicht-Tauschbörse").click();
    const emre = panel.locator("li", { hasText: "Emre Demir" });
    await emre.getByTestId("exchange-taker").getByText("Übernimmt: Felix Richter").waitFor();
    expect(await emre.getByTestId("exchange-shift").textContent()).toMatch(/^(Mo|Di|Mi|Do|Fr|Sa|So)\., \d{1,2}\. \S+/);
    await panel
      .locator("li", { hasText: "Lena Hoffmann" })
      .getByText(/Übernimmt: noch niemand/)
      .waitFor();
    await panel.scrollIntoViewIfNeeded();
    await screenshot(page, "team-shift-exchange-de-light");
  });
});

describe("screens in both languages and themes", () => {
  it.each([
    ["de", "dark"],
    ["en", "light"],
    ["en", "dark"],
  ])("dialog, drawer and exchange panel (%s, %s)", async (locale, theme) => {
    const other = await newPage(browser, { width: 1440, height: 1200 });
    try {
      await signIn(other.page, service.url, "Katrin Albrecht", "111111");
      await setLook(other.page, locale, theme);
      await openPlan(other.page, service.url, 1);
      const p = other.page;
      await openFromCell("Leon Fischer", await freeDay(p, "Leon Fischer"), p);
      const dlg = p.getByTestId("add-shift-dialog");
      await dlg.getByTestId("area-select").selectOption("Theke");
      await dlg.getByTestId("staff-option").filter({ hasText: "Marie Schulz" }).getByTestId("staff-mark").waitFor();
      await screenshot(p, `team-shift-dialog-${locale}-${theme}`);
      await p.keyboard.press("Escape");

      await p.locator('[data-staff-name="Emre Demir"]').getByText("06:00-11:00").click();
      const d = p.getByTestId("shift-drawer");
      await d.waitFor();
      await screenshot(p, `team-shift-drawer-details-${locale}-${theme}`);
      await d.getByRole("tab").nth(1).click();
      await d.getByTestId("assigned-person").waitFor();
      await screenshot(p, `team-shift-drawer-people-${locale}-${theme}`);
      await d.getByTestId("swap-person").click();
      await d.getByTestId("swap-candidates").locator("input").first().waitFor();
      await screenshot(p, `team-shift-drawer-swap-${locale}-${theme}`);
      await p.keyboard.press("Escape");

      const panel = p.getByTestId("exchange-panel");
      await panel.locator("button").first().click();
      await panel.getByTestId("exchange-taker").first().waitFor();
      await panel.scrollIntoViewIfNeeded();
      await screenshot(p, `team-shift-exchange-${locale}-${theme}`);
    } finally {
      await other.context.close();
    }
  });
});

describe("a staff member", () => {
  it("reads a shift in the drawer without any control to change it", async () => {
    const staff = await newPage(browser, { width: 1280, height: 900 });
    try {
      await signIn(staff.page, service.url, "Lena Hoffmann", "444444");
      await openPlan(staff.page, service.url, 0);
      await staff.page.getByTestId("shift-chip").first().click();
      const panel = staff.page.getByTestId("shift-drawer");
      await panel.waitFor();
      for (const control of ["drawer-edit", "drawer-delete"]) expect(await panel.getByTestId(control).count()).toBe(0);
      expect(await panel.getByRole("button", { name: /Veröffentlich/ }).count()).toBe(0);
      await panel.getByRole("tab", { name: "Personal" }).click();
      await panel.getByTestId("assigned-figure").waitFor();
      for (const control of ["add-staff", "remove-person", "swap-person"]) {
        expect(await panel.getByTestId(control).count()).toBe(0);
      }
      await screenshot(staff.page, "team-shift-drawer-readonly");
    } finally {
      await staff.context.close();
    }
  });
});

import { addDays, format, startOfWeek } from "date-fns";
import type { Locator, Page } from "playwright-core";

/** Days of the week `weeksAhead` weeks after the current one, "yyyy-MM-dd", Monday first. */
export function weekDaysAhead(weeksAhead: number): string[] {
  const monday = addDays(startOfWeek(new Date(), { weekStartsOn: 1 }), 7 * weeksAhead);
  return Array.from({ length: 7 }, (_, i) => format(addDays(monday, i), "yyyy-MM-dd"));
}

/** Days of the week after the current one, "yyyy-MM-dd", Monday first. */
export const nextWeekDays = () => weekDaysAhead(1);

/** Moves to another page inside the running interface, as its links do: no reload, the cache stays. */
export async function goInApp(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState(null, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
  await page.waitForURL((url) => url.pathname === path);
}

export const cell = (page: Page, staffName: string, day: string): Locator =>
  page.locator(`[data-testid="grid-cell"][data-staff-name="${staffName}"][data-day="${day}"]`);

export async function openPlan(page: Page, baseUrl: string, weeksAhead = 0): Promise<void> {
  await page.goto(`${baseUrl}/dashboard/schichten`);
  await page.getByTestId("week-grid").waitFor();
  for (let i = 0; i < weeksAhead; i++) await page.getByTestId("period-next").click();
  await page.getByTestId("staff-row").first().waitFor();
}

/** A pointer drag in small steps, so that the 8-pixel threshold is passed as a hand would. */
export async function drag(page: Page, from: Locator, to: Locator): Promise<void> {
  const a = (await from.boundingBox())!;
  const b = (await to.boundingBox())!;
  await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
  await page.mouse.down();
  await page.mouse.move(a.x + a.width / 2 + 12, a.y + a.height / 2 + 4, { steps: 4 });
  await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 12 });
  // Rest on the target as a hand does, so the drop lands where the pointer is, not on a cell it crossed.
  await page.waitForTimeout(150);
  await page.mouse.move(b.x + b.width / 2 + 2, b.y + b.height / 2 + 1);
  await page.waitForTimeout(150);
  await page.mouse.up();
  // The dragged image flies back for 200 ms; the next drag starts after it has landed.
  await page.waitForTimeout(300);
}

export interface NewShiftForm {
  area: string;
  start: string;
  end: string;
  firstDay: string;
  lastDay: string;
  people?: string[];
}

export async function createShifts(page: Page, form: NewShiftForm): Promise<void> {
  await page.getByTestId("add-shift").click();
  const dialog = page.getByTestId("add-shift-dialog");
  await dialog.getByTestId("area-select").selectOption(form.area);
  await dialog.getByTestId("start-time").fill(form.start);
  await dialog.getByTestId("end-time").fill(form.end);
  await dialog.getByTestId("first-day").fill(form.firstDay);
  await dialog.getByTestId("last-day").fill(form.lastDay);
  // Ticked members stay ticked between openings; the form names exactly who is wanted.
  const picker = dialog.getByTestId("staff-picker");
  const ticked = picker.locator("input:checked");
  while ((await ticked.count()) > 0) await ticked.first().uncheck();
  for (const person of form.people ?? [])
    await picker.getByTestId("staff-option").filter({ hasText: person }).getByRole("checkbox").check();
  await dialog.getByTestId("create-shifts").click();
  const alert = dialog.getByRole("alert");
  await Promise.race([dialog.waitFor({ state: "detached" }), alert.waitFor()]);
  if (await alert.isVisible()) throw new Error(`creation refused: ${await alert.textContent()}`);
}

/** A toast in the region fixed to the window, by its text. */
export const toast = (page: Page, text: string | RegExp): Locator => page.getByTestId("toast-region").getByText(text);

/**
 * A cell of that day where a drop can land: nobody works a shift there and the person is not away
 * (the availability dots must be on).
 */
export const freeCell = (page: Page, day: string, except: string[] = []): Locator =>
  page
    .locator(
      [
        `[data-testid="grid-cell"][data-day="${day}"]`,
        ...except.map((name) => `:not([data-staff-name="${name}"])`),
        ':not(:has([data-testid="shift-chip"])):has([data-testid="availability-dot"][data-absent="false"])',
      ].join(""),
    )
    .first();

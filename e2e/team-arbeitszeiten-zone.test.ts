import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser, screenshot, saveDownload, signIn } from "./support/browser";
import { startService, type RunningService } from "./support/service.js";
import { readWorkbook, type CellValue } from "./support/xlsx";

// The venue keeps Berlin's clock; this computer is set to New York's. Every clock time the page
// shows or takes must be Berlin's: in the lists, in the correction dialog and in the workbook.

let service: RunningService;
let browser: Browser;
let context: BrowserContext;
let page: Page;
const downloads = mkdtempSync(join(tmpdir(), "quillet-hours-zone-"));
const venueZone = "Europe/Berlin";

beforeAll(async () => {
  [service, browser] = await Promise.all([startService(), launchBrowser()]);
  context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    locale: "en-US",
    timezoneId: "America/New_York",
    acceptDownloads: true,
  });
  page = await context.newPage();
  await signIn(page, service.url, "Katrin Albrecht", "111111");
});
afterAll(async () => {
  await context?.close();
  await browser?.close();
  await service?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

const wall = (instant: string) => {
  const parts = Object.fromEntries(
    new Intl.DateTimeFormat("en-CA", {
      timeZone: venueZone,
      hourCycle: "h23",
      year: "numeric",
      month: "2-digit",
      day: "2-digit",
      hour: "2-digit",
      minute: "2-digit",
    })
      .formatToParts(new Date(instant))
      .map((p) => [p.type, p.value]),
  );
  return { day: `${parts.year}-${parts.month}-${parts.day}`, time: `${parts.hour}:${parts.minute}` };
};
/** The instant at which Berlin's clock reads `time` on `day`. */
const berlinInstant = (day: string, time: string) => {
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  const [h, min] = time.split(":").map(Number) as [number, number];
  for (const offset of [1, 2]) {
    const candidate = new Date(Date.UTC(y, m - 1, d, h - offset, min)).toISOString().replace(".000", "");
    if (wall(candidate).time === time) return candidate;
  }
  throw new Error(`no instant for ${day} ${time}`);
};
const germanDay = (day: string) => `${day.slice(8, 10)}.${day.slice(5, 7)}.${day.slice(0, 4)}`;
const mondayOf = (day: string) => {
  const date = new Date(`${day}T00:00:00Z`);
  date.setUTCDate(date.getUTCDate() - ((date.getUTCDay() + 6) % 7));
  return date.toISOString().slice(0, 10);
};

interface Entry {
  id: string;
  staff_name: string;
  work_date: string;
  clock_in: string;
  clock_out: string | null;
}

describe("on a computer in New York, the venue's clock in Berlin", () => {
  it("shows the list's planned starts as the venue wrote them", async () => {
    const read = page.waitForResponse((r) => r.url().includes("/api/v1/sv/arbeitszeiten?"));
    await page.goto(`${service.url}/dashboard/arbeitszeiten`);
    const { shifts } = (await (await read).json()) as { shifts: { start: string }[] };
    await page.getByTestId("working-time-row").first().waitFor();
    const starts = await page.getByTestId("working-time-row").locator("td:nth-child(3)").allTextContents();
    // Day and time after the weekday's short name, whose dot the browser's and Node's data may disagree on.
    const expected = shifts.map((s) => {
      const [day, time] = s.start.split("T");
      return `${day!.slice(8, 10)}.${day!.slice(5, 7)}., ${time!.slice(0, 5)}`;
    });
    expect(starts.map((text) => text.replace(/^[^,]*, /, ""))).toEqual(expected);
  });

  it("keeps one clock time in the history, the correction dialog, the request and the workbook", async () => {
    const history = page.waitForResponse((r) => r.url().includes("/api/v1/sv/timeclock/history"));
    await page.getByRole("tab", { name: /^Stempeluhr/ }).click();
    const { entries } = (await (await history).json()) as { entries: Entry[] };
    const today = wall(new Date().toISOString()).day;
    // A colleague's finished entry of this week (else of the last one), begun and ended on one day.
    const candidates = entries.filter(
      (e) => e.staff_name !== "Katrin Albrecht" && e.clock_out && wall(e.clock_in).day === wall(e.clock_out).day,
    );
    const entry =
      candidates.find((e) => mondayOf(e.work_date) === mondayOf(today)) ??
      candidates.find((e) => e.work_date < mondayOf(today))!;
    expect(entry).toBeDefined();
    const day = wall(entry.clock_in).day;
    // New York's clock would read otherwise, so a match cannot be luck.
    expect(
      new Intl.DateTimeFormat("de-DE", { timeZone: "America/New_York", hour: "2-digit", minute: "2-digit" }).format(
        new Date(entry.clock_in),
      ),
    ).not.toBe(wall(entry.clock_in).time);

    // The table keeps the service's order, which follows the clock-in and so may change.
    let position = entries.indexOf(entry);
    const row = () => page.getByTestId("history-row").nth(position);
    await row().waitFor();
    expect(await row().locator("td:nth-child(3)").textContent()).toBe(wall(entry.clock_in).time);
    expect(await row().locator("td:nth-child(4)").textContent()).toBe(wall(entry.clock_out!).time);

    await row().getByTestId("correct-entry").click();
    const dialog = page.getByTestId("correction-dialog");
    expect(await dialog.getByTestId("correction-in-day").inputValue()).toBe(germanDay(day));
    expect(await dialog.getByTestId("correction-in-time").inputValue()).toBe(wall(entry.clock_in).time);
    await dialog.getByTestId("correction-in-time").fill("07:15");
    await dialog.getByTestId("correction-in-time").press("Tab");
    await dialog.getByTestId("correction-out-time").fill("15:45");
    await dialog.getByTestId("correction-out-time").press("Tab");
    await dialog.getByTestId("correction-reason").fill("Zeiten laut Stempelkarte");
    await screenshot(page, "team-hours-zone-dialog");
    const sent = page.waitForRequest((r) => r.url().includes(`/timeclock/${entry.id}/correct`));
    const reread = page.waitForResponse((r) => r.url().includes("/api/v1/sv/timeclock/history"));
    await dialog.getByTestId("correction-apply").click();
    const body = (await sent).postDataJSON() as { clock_in: string; clock_out: string };
    expect(body.clock_in).toBe(berlinInstant(day, "07:15"));
    expect(body.clock_out).toBe(berlinInstant(day, "15:45"));
    await dialog.waitFor({ state: "detached" });
    position = ((await (await reread).json()) as { entries: Entry[] }).entries.findIndex((e) => e.id === entry.id);

    // The list reads itself again and shows the venue's clock.
    await expect.poll(() => row().locator("td:nth-child(3)").textContent()).toBe("07:15");
    expect(await row().locator("td:nth-child(4)").textContent()).toBe("15:45");
    await row().getByTestId("correct-entry").click();
    expect(await dialog.getByTestId("correction-in-time").inputValue()).toBe("07:15");
    expect(await dialog.getByTestId("correction-out-time").inputValue()).toBe("15:45");
    await screenshot(page, "team-hours-zone-history");
    await dialog.getByRole("button", { name: "Abbrechen" }).click();

    // The corrected entry is released for payroll: the week's workbook carries the same times.
    await page.getByRole("tab", { name: /^Alle Arbeitszeiten/ }).click();
    if (mondayOf(day) < mondayOf(today)) await page.getByRole("button", { name: "‹", exact: true }).click();
    await page.getByTestId("export-menu").click();
    const { path, name } = await saveDownload(
      page,
      page.getByRole("button", { name: "Lohn-Vorbereitung exportieren" }),
      downloads,
    );
    expect(name).toContain(mondayOf(day));
    const sheet = readWorkbook(readFileSync(path)).get("Einzelnachweis")!;
    const header = sheet.findIndex((r) => r.includes("Kommt"));
    const columnOf = (name: string) => sheet[header]!.indexOf(name);
    const [first, ...rest] = entry.staff_name.split(" ");
    const lines = sheet
      .slice(header + 1)
      .filter((r) => r[columnOf("Vorname")] === first && r[columnOf("Nachname")] === rest.join(" "));
    const clockText = (value: CellValue | undefined) =>
      typeof value === "number"
        ? `${String(Math.floor(Math.round((value % 1) * 1440) / 60)).padStart(2, "0")}:${String(Math.round((value % 1) * 1440) % 60).padStart(2, "0")}`
        : value;
    expect(lines.map((r) => `${clockText(r[columnOf("Kommt")])}–${clockText(r[columnOf("Geht")])}`)).toContain(
      "07:15–15:45",
    );
  });
});

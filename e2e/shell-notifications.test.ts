import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser, newPage, screenshot, signIn } from "./support/browser";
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

async function api<T>(path: string, token: string, init: { method?: string; body?: unknown } = {}): Promise<T> {
  const response = await fetch(`${service.url}/api/v1/sv${path}`, {
    method: init.method ?? "GET",
    headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
    body: init.body === undefined ? undefined : JSON.stringify(init.body),
  });
  if (!response.ok) throw new Error(`${init.method ?? "GET"} ${path}: ${response.status} ${await response.text()}`);
  return (response.status === 204 ? undefined : await response.json()) as T;
}

async function tokenOf(pin: string): Promise<string> {
  const response = await fetch(`${service.url}/api/v1/sv/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ venue_code: "DEMO", pin }),
  });
  return ((await response.json()) as { access_token: string }).access_token;
}

const inDays = (n: number) => {
  const d = new Date();
  d.setDate(d.getDate() + n);
  return d.toISOString().slice(0, 10);
};

describe("the bell", () => {
  it("a published shift reaches the person on it; opening the bell marks it read for good", async () => {
    const manager = await tokenOf("222222");
    const staff = await api<{ id: string; display_name: string }[]>("/staff/list", manager);
    const lena = staff.find((s) => s.display_name === "Lena Hoffmann")!;
    const shift = await api<{ id: string }>("/shifts", manager, {
      method: "POST",
      body: { shift_type: "Service", shift_date: inDays(9), start_time: "11:00", end_time: "15:00" },
    });
    await api(`/shifts/${shift.id}/assign`, manager, { method: "POST", body: { staff_id: lena.id } });
    await api(`/shifts/${shift.id}/publish`, manager, { method: "POST" });

    const { page } = await newPage(browser, { reducedMotion: true });
    const missing: string[] = [];
    page.on("response", (r) => {
      // The start page's stock warnings come from the stock subsystem, which answers for itself.
      if (r.url().includes("/api/") && !r.url().includes("/inventory/") && r.status() === 404) missing.push(r.url());
    });
    await signIn(page, service.url, "Lena Hoffmann", "444444");
    const badge = page.getByTestId("notification-badge");
    await badge.waitFor();
    await page.getByTestId("uebersicht-page").getByRole("heading", { level: 1 }).waitFor();
    await page.getByRole("button", { name: "Benachrichtigungen" }).click();
    await page.getByText("Schicht veröffentlicht").first().waitFor();
    await screenshot(page, "shell-notifications");
    expect(await badge.count()).toBe(0);

    await page.reload();
    await page.getByRole("banner").waitFor();
    await page.getByRole("button", { name: "Benachrichtigungen" }).waitFor();
    await page.waitForLoadState("networkidle");
    expect(await badge.count()).toBe(0);
    expect(missing, JSON.stringify(missing)).toEqual([]);
  });

  it("no request of the team pages answers 404, for management or staff", async () => {
    for (const [person, pin, paths] of [
      ["Jonas Becker", "222222", ["/dashboard/schichten", "/dashboard/arbeitszeiten", "/dashboard/exporte"]],
      ["Lena Hoffmann", "444444", ["/dashboard/schichten"]],
    ] as const) {
      const { context, page } = await newPage(browser);
      const missing: string[] = [];
      page.on("response", (r) => {
        if (r.url().includes("/api/") && r.status() === 404) missing.push(r.url());
      });
      await signIn(page, service.url, person, pin);
      for (const path of paths) {
        await page.goto(`${service.url}${path}`);
        await page.waitForLoadState("networkidle");
      }
      expect(missing, person).toEqual([]);
      await context.close();
    }
  });
});

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ApiError } from "../../../core/api/ApiError";
import type { TFunction } from "../../../core/i18n/keys";
import { dayName } from "./dayNames";
import { candidatesFor, drawerFigures } from "./drawer";
import { takerOf } from "./exchange";
import { ReassignFailed } from "./reassign";
import { swapMessage } from "./swapMessage";

describe("days in the interface's language", () => {
  it.each([
    ["de", "long", "Montag, 21. Dezember 2026"],
    ["de", "short", "Mo., 21. Dez."],
    ["en", "short", "Mon, Dec 21"],
    ["de", "chip", "Mo., 21."],
  ] as const)("%s %s", (locale, style, text) => {
    expect(dayName("2026-12-21", locale, style)).toBe(text);
  });

  it("an unreadable day is a dash", () => {
    expect(["", undefined, "21.12.2026", "2026-13-45"].map((d) => dayName(d, "de", "short"))).toEqual([
      "—",
      "—",
      "—",
      "—",
    ]);
  });
});

describe("the drawer's figures", () => {
  it("takes the shift's own break and names the day, from the date-times when there is no day", () => {
    const figures = drawerFigures(
      { id: "s", start_time: "17:00", end_time: "22:00", break_minutes: 30, start: "2026-12-21T17:00:00" },
      "de",
    );
    expect(figures).toMatchObject({ grossMinutes: 300, breakMinutes: 30, netMinutes: 270, from: "17:00" });
    expect(figures.dayLabel).toBe("Montag, 21. Dezember 2026");
    expect(drawerFigures({ id: "s", start_time: "06:00", end_time: "23:30" }, "en")).toMatchObject({
      from: "6:00 AM",
      to: "11:30 PM",
    });
  });
});

describe("who could join a shift", () => {
  it("leaves out whoever is on it and lists the free ones first", () => {
    const available = [
      { id: "marie", name: "Marie", is_available: false, reason: "Abwesend" },
      { id: "felix", name: "Felix", is_available: false, reason: "Bereits dieser Schicht zugewiesen" },
      { id: "emre", name: "Emre", is_available: true },
      { id: "leon", name: "Leon", is_available: true },
    ];
    const shift = { id: "s", assigned_staff: [{ id: "felix" }] };
    expect(candidatesFor(available, shift).map((c) => c.id)).toEqual(["emre", "leon", "marie"]);
    expect(candidatesFor(undefined, shift)).toEqual([]);
  });
});

describe("who takes a shift over", () => {
  it.each([
    ["a claim: whoever asked", { request_type: "claim", requester_name: "Sophie" }, "Sophie"],
    [
      "a release with a colleague ready",
      { request_type: "release", requester_name: "Emre", claimant_name: "Felix" },
      "Felix",
    ],
    ["a release nobody took yet", { request_type: "release", requester_name: "Lena", claimant_name: null }, undefined],
  ])("%s", (_, request, taker) => {
    expect(takerOf({ id: "r", ...request })).toBe(taker);
  });
});

describe("why a handover failed", () => {
  const t = ((key: string, params?: Record<string, unknown>) =>
    params ? `${key} ${JSON.stringify(params)}` : key) as TFunction;
  const absent = new ApiError(409, "Marie Schulz kann nicht zugewiesen werden: Abwesend (21.12.–27.12.)");

  it.each([
    [
      "the new person refused, the first one back",
      new ReassignFailed(absent, true),
      `schichtplan.drawer.swapRestored {"reason":"${absent.message}.","from":"Lena"}`,
    ],
    [
      "the new person refused, the first one lost",
      new ReassignFailed(absent, false),
      `schichtplan.drawer.swapNotRestored {"reason":"${absent.message}.","from":"Lena"}`,
    ],
    [
      "the first step refused: nothing changed",
      new ApiError(404, "Diese Person ist der Schicht nicht zugewiesen."),
      "Diese Person ist der Schicht nicht zugewiesen.",
    ],
    ["no connection", new TypeError("Failed to fetch"), "schichtplan.drawer.swapFailed"],
  ])("%s", (_, error, text) => {
    expect(swapMessage(error, "Lena", t)).toBe(text);
  });
});

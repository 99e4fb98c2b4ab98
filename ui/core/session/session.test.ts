import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startLocalService, type LocalService } from "../testing/localService";
import { tokenExpired } from "./token";
import { directoryInitials, filterDirectory, sortDirectory, type DirectoryEntry } from "./staffDirectory";
import { readStartupSession } from "./storedSession";
import { retryAfterSeconds } from "../api/ApiError";
import { pinKeyAction } from "./pinKeys";
import { formatWait, retryAt } from "./RetryWait";
import type { AuthError } from "./types";

const now = Date.UTC(2026, 0, 15, 12, 0, 0);
const b64url = (value: unknown) =>
  btoa(JSON.stringify(value)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
const token = (payload: unknown) => `h.${b64url(payload)}.s`;

describe("token expiry at start", () => {
  it.each([
    ["exp one second ago", token({ exp: now / 1000 - 1 }), true],
    ["exp in an hour", token({ exp: now / 1000 + 3600 }), false],
    ["no exp", token({ sub: "x" }), false],
    ["exp not a number", token({ exp: "soon" }), false],
    ["no dot", "abcdef", true],
    ["payload not Base64", "h.@@@.s", true],
    ["payload not JSON", `h.${btoa("nope")}.s`, true],
    ["URL-safe alphabet without padding", token({ exp: now / 1000 + 60, n: "~~~???>>>" }), false],
  ])("%s", (_case, value, expired) => {
    expect(tokenExpired(value, now)).toBe(expired);
  });

  beforeEach(() => localStorage.clear());

  it("an expired token is removed but the venue code stays stored", () => {
    localStorage.setItem("qlt_token", token({ exp: now / 1000 - 1 }));
    localStorage.setItem("qlt_staff", JSON.stringify({ id: "1" }));
    localStorage.setItem("qlt_venue_code", "DEMO");
    expect(readStartupSession(now)).toEqual({ token: null, staff: null, venueCode: null });
    expect(localStorage.getItem("qlt_token")).toBeNull();
    expect(localStorage.getItem("qlt_venue_code")).toBe("DEMO");
  });

  it("unreadable staff JSON starts signed out", () => {
    localStorage.setItem("qlt_token", token({}));
    localStorage.setItem("qlt_staff", "{broken");
    expect(readStartupSession(now).token).toBeNull();
  });
});

describe("staff directory", () => {
  const entry = (display_name: string, sort_order?: number): DirectoryEntry => ({
    staff_id: display_name,
    display_name,
    sort_order,
  });

  it("sorts by sort_order (missing = 999), then by name in German collation", () => {
    const sorted = sortDirectory([
      entry("Zoe"),
      entry("Örs", 5),
      entry("Otto", 5),
      entry("Anna", 5),
      entry("Max", 1),
      entry("Bea", 999),
    ]);
    expect(sorted.map((e) => e.display_name)).toEqual(["Max", "Anna", "Örs", "Otto", "Bea", "Zoe"]);
  });

  it("filters by name or role label, trimmed and ignoring case", () => {
    const list = [{ ...entry("Lena Koch"), role_label: "Barkeeperin" }, entry("Tom Bar"), entry("Eva")];
    expect(filterDirectory(list, "  BAR ").map((e) => e.display_name)).toEqual(["Lena Koch", "Tom Bar"]);
    expect(filterDirectory(list, "xyz")).toEqual([]);
  });

  it.each([
    ["Lena Maria Koch", "LK"],
    ["eva", "E"],
    ["", "?"],
    ["  ", "?"],
  ])("initials of %j are %s", (name, initials) => {
    expect(directoryInitials(name)).toBe(initials);
  });
});

describe("sign-in request", () => {
  let service: LocalService;
  let requestLogin: typeof import("./login").requestLogin;
  const t = (key: string) => key;

  beforeAll(async () => {
    service = await startLocalService();
    vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
    vi.resetModules();
    requestLogin = (await import("./login")).requestLogin;
  });
  afterAll(async () => {
    vi.unstubAllEnvs();
    await service.close();
  });

  it("sends the venue code trimmed and upper case, and the staff id only when picked", async () => {
    service.json(200, { access_token: "t", staff: { id: "1" } });
    const answer = await requestLogin("  demo ", "111111", undefined, t);
    expect(answer.venueCode).toBe("DEMO");
    expect(JSON.parse(service.requests[0]?.body ?? "")).toEqual({ venue_code: "DEMO", pin: "111111" });
    await requestLogin("demo", "111111", "s1", t);
    expect(JSON.parse(service.requests[1]?.body ?? "")).toMatchObject({ staff_id: "s1" });
  });

  it.each([
    [401, "auth.errorInvalidCredentials"],
    [403, "auth.errorDeactivated"],
    [409, "auth.errorVenueConfigMismatch"],
    [429, "auth.errorTooManyAttempts"],
    [500, "auth.errorLoginFailed"],
    [400, "auth.errorLoginFailed"],
  ])("status %i → %s", async (status, key) => {
    service.json(status, { detail: "x" });
    await expect(requestLogin("DEMO", "000000", undefined, t)).rejects.toMatchObject({
      name: "AuthError",
      status,
      message: key,
    });
  });

  it("a 429 carries the service's wait, in seconds or as a date", async () => {
    service.json(429, { detail: "x" }, { "Retry-After": "120" });
    await expect(requestLogin("DEMO", "000000", undefined, t)).rejects.toMatchObject({
      status: 429,
      message: "auth.errorTooManyAttempts",
      retryAfter: 120,
    });
    service.json(429, { detail: "x" }, { "Retry-After": new Date(Date.now() + 90_000).toUTCString() });
    const failure = await requestLogin("DEMO", "000000", undefined, t).catch((e: unknown) => e);
    expect((failure as AuthError).retryAfter).toBeGreaterThanOrEqual(88);
    expect((failure as AuthError).retryAfter).toBeLessThanOrEqual(90);
    service.json(401, { detail: "x" }, { "Retry-After": "120" });
    await expect(requestLogin("DEMO", "000000", undefined, t)).rejects.toMatchObject({ retryAfter: undefined });
  });

  it("an empty code is refused without a request; no connection says so", async () => {
    service.json(200, {});
    await expect(requestLogin("   ", "111111", undefined, t)).rejects.toMatchObject({
      status: 400,
      message: "auth.errorVenueCodeRequired",
    });
    expect(service.requests).toHaveLength(0);
    const closed = await startLocalService();
    await closed.close();
    vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", closed.origin);
    vi.resetModules();
    const offline = (await import("./login")).requestLogin;
    await expect(offline("DEMO", "111111", undefined, t)).rejects.toMatchObject({
      status: 0,
      message: "auth.errorConnectionFailed",
    });
  });
});

describe("waiting after too many attempts", () => {
  const now = Date.UTC(2026, 0, 15, 12, 0, 0);
  it.each([
    ["delay seconds", "120", 120],
    ["blanks around", " 30 ", 30],
    ["an HTTP date", new Date(now + 61_500).toUTCString(), 61],
    ["a date already past", new Date(now - 5000).toUTCString(), 0],
    ["absent", null, undefined],
    ["unreadable", "soon", undefined],
    ["negative", "-5", undefined],
  ])("Retry-After %s", (_case, header, seconds) => {
    expect(retryAfterSeconds(header, now)).toBe(seconds);
  });

  it.each([
    [0, "0:00"],
    [0.2, "0:01"],
    [59, "0:59"],
    [60, "1:00"],
    [900, "15:00"],
    [3725, "62:05"],
  ])("%s seconds read %s", (seconds, text) => {
    expect(formatWait(seconds)).toBe(text);
  });

  it("a failure without a wait announces none", () => {
    expect(retryAt({ retryAfter: 30 }, now)).toBe(now + 30_000);
    expect(retryAt({ retryAfter: 0 }, now)).toBeNull();
    expect(retryAt(new Error("x"), now)).toBeNull();
  });
});

describe("PIN pad keys", () => {
  const pad = document.createElement("div");
  const key = document.createElement("button");
  const back = document.createElement("button");
  const input = document.createElement("input");
  pad.append(key);
  document.body.append(pad, back, input);
  const press = (key: string, target: EventTarget, mods: Partial<KeyboardEvent> = {}) =>
    pinKeyAction({ key, target, ctrlKey: false, metaKey: false, altKey: false, defaultPrevented: false, ...mods }, pad);

  it.each([
    ["a digit anywhere but a text field", "7", back, {}, "7"],
    ["Backspace", "Backspace", document.body, {}, "del"],
    ["Enter on the pad", "Enter", key, {}, "enter"],
    ["Enter with the focus nowhere", "Enter", document.body, {}, "enter"],
    ["Enter on another button presses that button", "Enter", back, {}, null],
    ["a digit in a text field", "7", input, {}, null],
    ["a shortcut", "1", document.body, { ctrlKey: true }, null],
    ["a key already handled", "1", document.body, { defaultPrevented: true }, null],
    ["a letter", "a", document.body, {}, null],
  ])("%s", (_case, name, target, mods, action) => {
    expect(press(name, target, mods)).toBe(action);
  });
});

import { afterEach, describe, expect, it, vi } from "vitest";
import { ApiError, messageFromBody } from "./ApiError";
import { errorToMessage } from "./errorMessage";
import { fileNameFromDisposition } from "./fileName";
import { retryDelay, shouldRetry } from "./retry";
import { expireSession } from "./sessionExpiry";
import { unwrapList } from "./unwrapList";

const t = (key: string) => `<${key}>`;

describe("error-to-message rule", () => {
  it.each([
    ["no error", null, undefined],
    ["403", new ApiError(403, "Verboten"), "<api.forbidden>"],
    ["409", new ApiError(409, "x"), "<api.conflict>"],
    ["service's own words", new ApiError(400, "Schicht überschneidet sich"), "Schicht überschneidet sich"],
    ["404 with placeholder text", new ApiError(404, "Fehler 404"), "<api.notImplemented>"],
    ["404 with the service's words", new ApiError(404, "Nicht gefunden"), "Nicht gefunden"],
    ["500 placeholder text", new ApiError(500, "Fehler 500"), "fallback"],
    [
      "'Fehler' with more than digits is the service's",
      new ApiError(500, "Fehler 500 beim Speichern"),
      "Fehler 500 beim Speichern",
    ],
    ["empty message", new ApiError(422, ""), "fallback"],
    ["plain error", new Error("host refused"), "fallback"],
  ])("%s", (_case, error, expected) => {
    expect(errorToMessage(error, "fallback", t)).toBe(expected);
  });

  it("detail must be text or carry a text message", () => {
    expect(messageFromBody({ detail: { message: 5 } }, 400)).toBe("Fehler 400");
    expect(messageFromBody(null, 502)).toBe("Fehler 502");
  });
});

describe("shared retry policy", () => {
  it.each<[number, unknown, boolean]>([
    [0, new ApiError(503, ""), true],
    [1, new ApiError(500, ""), true],
    [2, new ApiError(503, ""), false],
    [0, new ApiError(408, ""), true],
    [0, new ApiError(429, ""), true],
    ...[400, 401, 403, 404, 409, 422].map((s): [number, unknown, boolean] => [0, new ApiError(s, ""), false]),
    [0, new TypeError("Failed to fetch"), true],
    [0, new DOMException("aborted", "AbortError"), false],
    [0, new Error("host: origin refused"), false],
  ])("after %i failures, %o → %s", (count, error, expected) => {
    expect(shouldRetry(count, error)).toBe(expected);
  });

  it("waits 500 ms, 1 s, … capped at 4 s", () => {
    expect([0, 1, 2, 3, 4, 10].map(retryDelay)).toEqual([500, 1000, 2000, 4000, 4000, 4000]);
  });
});

describe("unwrapList", () => {
  it.each([
    ["undefined", undefined, undefined, []],
    ["empty string", "", undefined, []],
    ["array as is", [1, 2], undefined, [1, 2]],
    ["items before data", { data: [], items: [1] }, undefined, [1]],
    ["shifts first", { results: [3], shifts: [4] }, undefined, [4]],
    ["only a number", { total: 3 }, undefined, []],
    ["given members only", { items: [1], notifications: [2] }, ["notifications"], [2]],
    ["member not an array", { data: { x: 1 } }, undefined, []],
    ["a number", 7, undefined, []],
  ])("%s", (_case, value, members, expected) => {
    expect(unwrapList(value, members)).toEqual(expected);
  });
});

describe("Content-Disposition file name", () => {
  it.each([
    ["UTF-8 filename*", "attachment; filename*=UTF-8''Dienst%20plan%20%C3%BC.xlsx", "Dienst plan ü.xlsx"],
    ["quoted filename", 'attachment; filename="lohn.csv"', "lohn.csv"],
    ["unquoted then more", "attachment; filename=a.pdf; size=3", "a.pdf"],
    ["case-insensitive", 'attachment; FILENAME="X.csv"', "X.csv"],
    ["first parameter wins", "attachment; filename=\"a.csv\"; filename*=UTF-8''b.csv", "a.csv"],
    ["malformed percent-encoding kept", "attachment; filename=50%.csv", "50%.csv"],
    ["no file name", "inline", undefined],
    ["no header", null, undefined],
  ])("%s", (_case, header, expected) => {
    expect(fileNameFromDisposition(header)).toBe(expected);
  });
});

describe("expireSession", () => {
  afterEach(() => localStorage.clear());

  it("clears storage every time and broadcasts at most once per 2 s", () => {
    const heard = vi.fn();
    window.addEventListener("qlt:session-expired", heard);
    const start = 10_000_000;
    for (let i = 0; i < 5; i++) {
      localStorage.setItem("qlt_token", "t");
      localStorage.setItem("qlt_staff", "{}");
      expireSession(start + i * 200);
      expect(localStorage.getItem("qlt_token")).toBeNull();
      expect(localStorage.getItem("qlt_staff")).toBeNull();
    }
    expect(heard).toHaveBeenCalledTimes(1);
    expireSession(start + 2000);
    expect(heard).toHaveBeenCalledTimes(1);
    expireSession(start + 2500);
    expect(heard).toHaveBeenCalledTimes(2);
    window.removeEventListener("qlt:session-expired", heard);
  });
});

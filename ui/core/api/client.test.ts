import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startLocalService, type LocalService } from "../testing/localService";

let service: LocalService;
let client: typeof import("./client");
let ApiError: typeof import("./ApiError").ApiError;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", `${service.origin}/`);
  vi.resetModules();
  client = await import("./client");
  ApiError = (await import("./ApiError")).ApiError;
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});
beforeEach(() => localStorage.clear());

async function failure(promise: Promise<unknown>) {
  try {
    await promise;
  } catch (error) {
    return error as { status?: number; message: string; name: string };
  }
  throw new Error("expected a failure");
}

describe("apiJson", () => {
  it("sends to the main family with JSON and the stored token, caller headers last", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(200, { ok: true });
    await expect(client.apiJson("/staff/list?x=1", { headers: { "X-Extra": "1" } })).resolves.toEqual({ ok: true });
    const [req] = service.requests;
    expect(req?.url).toBe("/api/v1/sv/staff/list?x=1");
    expect(req?.headers.authorization).toBe("Bearer tok");
    expect(req?.headers["content-type"]).toBe("application/json");
    expect(req?.headers["x-extra"]).toBe("1");
  });

  it("resolves a 204 without a body (a DELETE) instead of failing to parse it", async () => {
    service.answer((_req, res) => res.writeHead(204).end());
    await expect(client.apiJson("/shifts/abc", { method: "DELETE" })).resolves.toBeUndefined();
  });

  it.each([
    ["string detail", 400, { detail: "Schicht überschneidet sich" }, "Schicht überschneidet sich"],
    ["detail.message", 409, { detail: { message: "Geändert" } }, "Geändert"],
    ["list detail", 422, { detail: [{ loc: ["x"] }] }, "Fehler 422"],
    ["unreadable body", 500, "<html>", "Fehler 500"],
    ["sign-in 401 keeps the service's words", 401, { detail: "Falscher PIN" }, "Falscher PIN"],
  ])("maps a failure with %s", async (_case, status, body, message) => {
    service.json(status, body);
    const path = status === 401 ? "/auth/login" : "/x";
    const error = await failure(client.apiJson(path, { method: "POST" }));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status, message, name: "ApiError" });
  });

  it("on a 401 elsewhere clears the session, keeps the venue code and broadcasts", async () => {
    localStorage.setItem("qlt_token", "tok");
    localStorage.setItem("qlt_staff", "{}");
    localStorage.setItem("qlt_venue_code", "DEMO");
    const expired = vi.fn();
    window.addEventListener("qlt:session-expired", expired);
    service.json(401, { detail: "expired" });
    const error = await failure(client.apiJson("/venue"));
    window.removeEventListener("qlt:session-expired", expired);
    expect(error).toMatchObject({ status: 401, message: "Session abgelaufen" });
    expect(localStorage.getItem("qlt_token")).toBeNull();
    expect(localStorage.getItem("qlt_staff")).toBeNull();
    expect(localStorage.getItem("qlt_venue_code")).toBe("DEMO");
  });

  it("a sign-in 401 leaves the session alone", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(401, { detail: "nope" });
    await failure(client.apiJson("/auth/login", { method: "POST" }));
    expect(localStorage.getItem("qlt_token")).toBe("tok");
  });
});

describe("apiText, apiBlob, apiUpload", () => {
  it("text and blob failures say Fehler {status} whatever the body", async () => {
    service.json(503, { detail: "ignored" });
    expect(await failure(client.apiText("/t"))).toMatchObject({ status: 503, message: "Fehler 503" });
    expect(await failure(client.apiBlob("/b"))).toMatchObject({ status: 503, message: "Fehler 503" });
  });

  it("a blob carries the proposed file name", async () => {
    service.answer((_req, res) => {
      res.writeHead(200, { "Content-Disposition": "attachment; filename*=UTF-8''Lohn%20M%C3%A4rz.xlsx" });
      res.end("PK");
    });
    const answer = await client.apiBlob("/export");
    expect(answer.fileName).toBe("Lohn März.xlsx");
    expect(await answer.blob.text()).toBe("PK");
  });

  it("an upload without a token fails at once and sends nothing", async () => {
    service.json(200, {});
    const error = await failure(client.apiUpload("/upload", { method: "POST", body: "" }));
    expect(error).toMatchObject({ status: 401, message: "Not authenticated" });
    expect(service.requests).toHaveLength(0);
  });

  it("an upload sets no content type of its own and uses the raw failure text", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.answer((_req, res) => res.writeHead(400).end("Datei zu groß"));
    const error = await failure(client.apiUpload("/import", { method: "POST", body: "a;b" }));
    expect(error).toMatchObject({ status: 400, message: "Datei zu groß" });
    expect(service.requests[0]?.headers["content-type"]).not.toBe("application/json");
    expect(service.requests[0]?.headers.authorization).toBe("Bearer tok");
  });

  it("an upload's 401 expires the session even on a sign-in path", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(401, {});
    const error = await failure(client.apiUpload("/auth/login", { method: "POST", body: "" }));
    expect(error).toMatchObject({ status: 401, message: "Session abgelaufen" });
    expect(localStorage.getItem("qlt_token")).toBeNull();
  });
});

describe("time-out", () => {
  it("aborts a request without an answer; the caller gets the abort, not an ApiError", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    service.answer(() => undefined);
    const pending = failure(client.apiJson("/slow"));
    await vi.waitFor(() => expect(service.requests).toHaveLength(1));
    vi.advanceTimersByTime(10_000);
    const error = await pending;
    vi.useRealTimers();
    expect(error.name).toBe("AbortError");
    expect(error).not.toBeInstanceOf(ApiError);
  });
});

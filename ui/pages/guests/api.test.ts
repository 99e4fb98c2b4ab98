import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startLocalService, type LocalService } from "../../core/testing/localService";

let service: LocalService;
let api: typeof import("./api");

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  api = await import("./api");
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});
beforeEach(() => localStorage.clear());

const lastRequest = () => {
  const request = service.requests.at(-1);
  if (!request) throw new Error("no request");
  return { ...request, json: request.body ? (JSON.parse(request.body) as unknown) : undefined };
};

describe("the reservations family", () => {
  it("sends to /api/v1/res with the token, leaving absent query fields out", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(200, { reservations: [], total: 0 });
    await api.getReservations({ date: "2025-12-05", status: undefined, area_id: "a b" });
    const request = lastRequest();
    expect(request.url).toBe("/api/v1/res/reservations?date=2025-12-05&area_id=a%20b");
    expect(request.headers.authorization).toBe("Bearer tok");
  });

  it("sends a search with '&' and blanks intact as the one value q", async () => {
    service.json(200, { contacts: [{ id: "c1", first_name: "Eva", visit_count: 4 }], total: 1 });
    const hits = await api.getContacts("Müller & Söhne 1");
    expect(lastRequest().url).toBe("/api/v1/res/contacts?q=M%C3%BCller%20%26%20S%C3%B6hne%201");
    expect(hits[0]).toMatchObject({ id: "c1", visit_count: 4 });
  });

  it("on a 401 ends the session through the one path: token cleared, one broadcast, no reload", async () => {
    localStorage.setItem("qlt_token", "tok");
    localStorage.setItem("qlt_staff", "{}");
    const expired = vi.fn();
    window.addEventListener("qlt:session-expired", expired);
    service.json(401, { detail: "expired" });
    await expect(api.getDashboard()).rejects.toMatchObject({ status: 401, message: "Session abgelaufen" });
    window.removeEventListener("qlt:session-expired", expired);
    expect(localStorage.getItem("qlt_token")).toBeNull();
    expect(localStorage.getItem("qlt_staff")).toBeNull();
    expect(expired).toHaveBeenCalledTimes(1);
  });

  it("fails with the service's words so a screen can show why", async () => {
    service.json(422, { detail: "Für diesen Tag sind keine Reservierungen möglich." });
    await expect(
      api.createReservation({
        first_name: "Eva",
        last_name: "Roth",
        phone: "1",
        area_id: "a",
        starts_at: "2025-12-05T19:00:00",
        duration_minutes: 90,
        party_size: 2,
        tags: [],
        email_opt_in: true,
      }),
    ).rejects.toMatchObject({ status: 422, message: "Für diesen Tag sind keine Reservierungen möglich." });
  });

  it.each([
    [
      "decline with its reason",
      () => api.rejectReservation("r/1", "Ausgebucht"),
      "POST",
      "/reservations/r%2F1/reject",
      { reason: "Ausgebucht" },
    ],
    [
      "cancel without telling the guest",
      () => api.deleteReservation("r1"),
      "DELETE",
      "/reservations/r1",
      { send_cancellation_email: false },
    ],
    ["confirm", () => api.confirmReservation("r1"), "POST", "/reservations/r1/confirm", undefined],
    [
      "lock a day",
      () => api.setDayOverride("2025-12-24", { status: "gesperrt" }),
      "PUT",
      "/open-times/overrides/2025-12-24",
      { status: "gesperrt" },
    ],
    ["delete a contact", () => api.deleteContact("c1"), "DELETE", "/contacts/c1", { confirm: true }],
  ])("%s", async (_case, call, method, path, body) => {
    service.answer((_req, res) => res.writeHead(204).end());
    await call();
    const request = lastRequest();
    expect(request.method).toBe(method);
    expect(request.url).toBe(`/api/v1/res${path}`);
    expect(request.json).toEqual(body);
  });

  it("public booking sends no token, and a refusal for too many attempts reads RATE_LIMIT", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(429, { detail: "slow down" });
    await expect(api.publicBook({ name: "Eva" })).rejects.toThrow("RATE_LIMIT");
    expect(lastRequest().headers.authorization).toBeUndefined();
    expect(localStorage.getItem("qlt_token")).toBe("tok");
  });
});

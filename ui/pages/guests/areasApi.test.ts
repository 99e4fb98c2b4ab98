import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startLocalService, type LocalService } from "../../core/testing/localService";

let service: LocalService;
let api: typeof import("./areasApi");

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  api = await import("./areasApi");
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});
beforeEach(() => localStorage.clear());

describe("area and table records", () => {
  it.each([
    ["is_online true", { id: "a1", name: "Bar", is_online: true }, true],
    [
      "is_online false wins over a stale online_bookable",
      { id: "a1", name: "Bar", is_online: false, online_bookable: true },
      false,
    ],
    ["online_bookable alone", { id: "a1", name: "Bar", online_bookable: true }, true],
    ["neither", { id: "a1", name: "Bar" }, false],
  ])("an area with %s", (_case, raw, online) => {
    expect(api.normaliseArea(raw)).toEqual({ id: "a1", name: "Bar", online_bookable: online });
  });

  it("keeps a placed table's position and leaves an unplaced one empty", () => {
    expect(
      api.normaliseTable({
        id: 7,
        name: "T1",
        min_capacity: 2,
        max_capacity: 4,
        is_online: true,
        pos_x: 250,
        pos_y: 100,
      }),
    ).toEqual({ id: "7", name: "T1", min_capacity: 2, max_capacity: 4, online_bookable: true, pos_x: 250, pos_y: 100 });
    expect(api.normaliseTable({ id: "t2", name: "T2", pos_x: null, pos_y: "" })).toMatchObject({
      min_capacity: 0,
      max_capacity: 0,
      online_bookable: false,
      pos_x: null,
      pos_y: null,
    });
  });
});

describe("area and table requests", () => {
  it("reads the areas answer's list from the reservations family with the token", async () => {
    localStorage.setItem("qlt_token", "tok");
    service.json(200, { areas: [{ id: "a1", name: "Saal", is_online: true }, "junk"] });
    await expect(api.getAreas()).resolves.toEqual([{ id: "a1", name: "Saal", online_bookable: true }]);
    expect(service.requests[0]?.url).toBe("/api/v1/res/areas");
    expect(service.requests[0]?.headers.authorization).toBe("Bearer tok");
  });

  it("encodes ids in paths and sends a move as PATCH with the position only", async () => {
    service.json(200, { id: "t/1", name: "T1", pos_x: 300, pos_y: 200 });
    await api.updateTable("t/1", { pos_x: 300, pos_y: 200 });
    expect(service.requests[0]).toMatchObject({ method: "PATCH", url: "/api/v1/res/tables/t%2F1" });
    expect(JSON.parse(service.requests[0]?.body ?? "")).toEqual({ pos_x: 300, pos_y: 200 });

    service.json(200, { tables: [] });
    await expect(api.getAreaTables("a 1")).resolves.toEqual([]);
    expect(service.requests[0]?.url).toBe("/api/v1/res/areas/a%201/tables");
  });

  it("names the refused field of a 422 so the form can show it beside that field", async () => {
    service.json(422, { detail: { message: "Höchstens muss mindestens 1 sein.", field: "max_capacity" } });
    await expect(api.updateTable("t1", { name: "T1", min_capacity: 0, max_capacity: 0 })).rejects.toMatchObject({
      status: 422,
      field: "max_capacity",
      message: "Höchstens muss mindestens 1 sein.",
    });
  });

  it("ends the session on a 401 through the one shared path", async () => {
    localStorage.setItem("qlt_token", "old");
    const expired = vi.fn();
    window.addEventListener("qlt:session-expired", expired);
    service.json(401, { detail: "expired" });
    await expect(api.getAreas()).rejects.toMatchObject({ status: 401, message: "Session abgelaufen" });
    expect(localStorage.getItem("qlt_token")).toBeNull();
    expect(expired).toHaveBeenCalledTimes(1);
    window.removeEventListener("qlt:session-expired", expired);
  });
});

import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { startLocalService, type LocalService } from "../testing/localService";
import { createQueryClient } from "./queryClient";

let service: LocalService;
let queries: typeof import("./sharedQueries");

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  queries = await import("./sharedQueries");
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

function wrapper({ children }: { children: ReactNode }) {
  return <QueryClientProvider client={createQueryClient()}>{children}</QueryClientProvider>;
}

describe("shared queries", () => {
  it("a 503 is tried three times, 500 ms then 1000 ms apart, and then reported", async () => {
    const times: number[] = [];
    service.answer((_req, res) => {
      times.push(Date.now());
      res.writeHead(503, { "Content-Type": "application/json" }).end("{}");
    });
    const { result } = renderHook(() => queries.useStaffList(), { wrapper });
    await waitFor(() => expect(result.current.isError).toBe(true), { timeout: 5000 });
    expect(times).toHaveLength(3);
    const gaps = [times[1]! - times[0]!, times[2]! - times[1]!];
    expect(gaps[0]).toBeGreaterThanOrEqual(450);
    expect(gaps[1]).toBeGreaterThanOrEqual(950);
    expect(result.current.error).toMatchObject({ status: 503 });
  });

  it("a 404 is tried once and reported, not turned into an empty list", async () => {
    service.json(404, { detail: "Diese Funktion ist noch nicht verfügbar." });
    const { result } = renderHook(() => queries.useBriefingHistory(), { wrapper });
    await waitFor(() => expect(result.current.isError).toBe(true));
    expect(service.requests).toHaveLength(1);
    expect(result.current.data).toBeUndefined();
  });

  it("lists come unwrapped, and reads that need an id wait for one", async () => {
    service.json(200, { notifications: [{ id: "n1" }], data: [] });
    const { result } = renderHook(() => queries.useNotifications(), { wrapper });
    await waitFor(() => expect(result.current.data).toEqual([{ id: "n1" }]));
    const idle = renderHook(() => queries.useShiftsOfStaff(undefined), { wrapper });
    expect(idle.result.current.fetchStatus).toBe("idle");
    expect(service.requests.map((r) => r.url)).toEqual(["/api/v1/sv/notifications"]);
  });

  it("the compliance matrix keeps asking every 30 s while it fails, and stops once it has an answer", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval"] });
    try {
      service.json(404, {});
      const { result } = renderHook(() => queries.useComplianceMatrix(), { wrapper });
      const settle = async (count: number) => {
        for (let i = 0; i < 50 && service.requests.length < count; i++) {
          await vi.advanceTimersByTimeAsync(10);
          await new Promise((r) => setImmediate(r));
        }
        expect(service.requests).toHaveLength(count);
      };
      await settle(1);
      await vi.waitUntil(() => result.current.isError);
      await vi.advanceTimersByTimeAsync(30_000);
      await settle(2);
      const polled = service.requests.length;
      service.json(200, { rows: [] });
      await vi.advanceTimersByTimeAsync(30_000);
      await vi.waitUntil(() => result.current.isSuccess);
      expect(polled).toBe(2);
      const answered = service.requests.length;
      await vi.advanceTimersByTimeAsync(90_000);
      await new Promise((r) => setImmediate(r));
      expect(service.requests.length).toBe(answered);
    } finally {
      vi.useRealTimers();
    }
  });
});

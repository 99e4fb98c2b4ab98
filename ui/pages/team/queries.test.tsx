import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { createQueryClient } from "../../core/data/queryClient";
import { startLocalService, type LocalService } from "../../core/testing/localService";

let service: LocalService;
let queries: typeof import("./queries");
// Loaded with the hooks, so both use the same language context.
let withFixtureI18n: typeof import("../../core/testing/fixtureI18n").withFixtureI18n;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  queries = await import("./queries");
  ({ withFixtureI18n } = await import("../../core/testing/fixtureI18n"));
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

/** A cache holding the plan's week and the working hours of the same week, as after visiting both pages. */
function cachedPages() {
  const client = createQueryClient();
  client.setQueryData(["shifts", "week", "2026-03-16", "2026-03-22"], []);
  client.setQueryData(["arbeitszeiten", "2026-03-16", "2026-03-22"], { rows: [] });
  client.setQueryData(["timeclock", "pending-review"], { entries: [] });
  const I18n = withFixtureI18n();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <I18n>
      <QueryClientProvider client={client}>{children}</QueryClientProvider>
    </I18n>
  );
  const stale = () =>
    [["shifts"], ["arbeitszeiten"], ["timeclock"]].filter((prefix) =>
      client
        .getQueryCache()
        .findAll({ queryKey: prefix })
        .every((query) => query.state.isInvalidated),
    );
  return { wrapper, stale };
}

describe("the plan's bulk changes", () => {
  it("publish all: each shift on its own, every outcome told, the plan and the working hours stale", async () => {
    service.answer((req, res) => {
      const refused = req.url.includes("/shifts/b/");
      res.writeHead(refused ? 409 : 200, { "Content-Type": "application/json" }).end('{"id":"x"}');
    });
    const { wrapper, stale } = cachedPages();
    const { result } = renderHook(() => queries.usePublishShifts(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    let outcomes: PromiseSettledResult<unknown>[] = [];
    await act(async () => void (outcomes = await result.current.mutateAsync(["a", "b", "c"])));
    expect(outcomes.map((o) => o.status)).toEqual(["fulfilled", "rejected", "fulfilled"]);
    expect(service.requests.map((r) => `${r.method} ${r.url}`).sort()).toEqual([
      "POST /api/v1/sv/shifts/a/publish",
      "POST /api/v1/sv/shifts/b/publish",
      "POST /api/v1/sv/shifts/c/publish",
    ]);
    expect(stale()).toEqual([["shifts"], ["arbeitszeiten"]]);
  });

  it("a dragged selection: one person onto each shift, the working hours stale too", async () => {
    service.json(200, { id: "x" });
    const { wrapper, stale } = cachedPages();
    const { result } = renderHook(() => queries.useAssignShifts(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() => result.current.mutateAsync({ shiftIds: ["a", "b"], staffId: "lena" }));
    expect(service.requests.map((r) => [r.url, r.body])).toEqual([
      ["/api/v1/sv/shifts/a/assign", '{"staff_id":"lena"}'],
      ["/api/v1/sv/shifts/b/assign", '{"staff_id":"lena"}'],
    ]);
    expect(stale()).toEqual([["shifts"], ["arbeitszeiten"]]);
  });

  it("a creation series that fails part-way keeps what it made and still makes the lists stale", async () => {
    service.answer((req, res) => {
      if (req.url.endsWith("/assign"))
        res.writeHead(422, { "Content-Type": "application/json" }).end('{"detail":"abwesend"}');
      else res.writeHead(201, { "Content-Type": "application/json" }).end('{"id":"neu"}');
    });
    const { wrapper, stale } = cachedPages();
    const { result } = renderHook(() => queries.useCreateShiftSeries(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    const progress = { signature: "s", series: "r", created: {} as Record<string, string>, assigned: [] as string[] };
    const body = {
      shift_type: "Theke",
      start_time: "17:00",
      end_time: "22:00",
      shift_date: "2026-03-16",
      required_count: 1,
      break_minutes: 0,
    };
    await act(() =>
      result.current
        .mutateAsync({
          steps: [
            { kind: "create", day: "2026-03-16", body },
            { kind: "assign", day: "2026-03-16", staffId: "lena" },
          ],
          progress,
        })
        .catch(() => undefined),
    );
    expect(progress.created).toEqual({ "2026-03-16": "neu" });
    expect(progress.assigned).toEqual([]);
    expect(stale()).toEqual([["shifts"], ["arbeitszeiten"]]);
  });
});

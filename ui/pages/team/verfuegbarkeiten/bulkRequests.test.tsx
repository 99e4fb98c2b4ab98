import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { createQueryClient } from "../../../core/data/queryClient";
import { startLocalService, type LocalService } from "../../../core/testing/localService";

let service: LocalService;
let queries: typeof import("../availabilityQueries");
let withFixtureI18n: typeof import("../../../core/testing/fixtureI18n").withFixtureI18n;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  queries = await import("../availabilityQueries");
  ({ withFixtureI18n } = await import("../../../core/testing/fixtureI18n"));
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

/** A cache holding the reads the grid and the shift plan show. */
function cachedReads() {
  const client = createQueryClient();
  const keys = [
    ["availabilities", "2026-03-01", "2026-03-31"],
    ["absences", "month", "2026-03-01", "2026-03-31"],
    ["absences", "current"],
    ["shifts", "available-staff", "s1"],
    ["shifts", "month", "2026-03-01", "2026-03-31"],
  ];
  for (const key of keys) client.setQueryData(key, []);
  const I18n = withFixtureI18n();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <I18n>
      <QueryClientProvider client={client}>{children}</QueryClientProvider>
    </I18n>
  );
  const stale = () =>
    keys.filter((key) => client.getQueryState(key)?.isInvalidated).map((key) => key.slice(0, 2).join(" "));
  return { wrapper, stale };
}

describe("bulk change of the grid", () => {
  it("books each vacation day for the cell's person, tells each failure and makes every affected read stale", async () => {
    service.answer((req, res) => {
      const refused = req.body.includes("2026-03-03");
      res
        .writeHead(refused ? 409 : 201, { "Content-Type": "application/json" })
        .end(refused ? '{"detail":"Überschneidet sich mit einer Abwesenheit."}' : "{}");
    });
    const { wrapper, stale } = cachedReads();
    const { result } = renderHook(() => queries.useBulkAvailability(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    const failedNow: string[] = [];
    const cells = ["2026-03-02", "2026-03-03"].map((day) => ({ key: `lena|${day}`, staffId: "lena", day }));
    let outcome: Awaited<ReturnType<typeof result.current.mutateAsync>> | undefined;
    await act(async () => {
      outcome = await result.current.mutateAsync({ cells, state: "vacation", onFailure: (c) => failedNow.push(c.day) });
    });
    expect(service.requests.map((r) => [r.method, r.url, JSON.parse(r.body)])).toEqual([
      [
        "POST",
        "/api/v1/sv/absences",
        { staff_id: "lena", type: "urlaub", start_date: "2026-03-02", end_date: "2026-03-02", is_paid: true },
      ],
      [
        "POST",
        "/api/v1/sv/absences",
        { staff_id: "lena", type: "urlaub", start_date: "2026-03-03", end_date: "2026-03-03", is_paid: true },
      ],
    ]);
    expect(failedNow).toEqual(["2026-03-03"]);
    expect(outcome?.failed.map((f) => (f.error as Error).message)).toEqual([
      "Überschneidet sich mit einer Abwesenheit.",
    ]);
    expect(stale()).toEqual([
      "availabilities 2026-03-01",
      "absences month",
      "absences current",
      "shifts available-staff",
    ]);
  });

  it("sets an availability with the person, the day and the type", async () => {
    service.json(201, {});
    const { wrapper } = cachedReads();
    const { result } = renderHook(() => queries.useBulkAvailability(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() =>
      result.current.mutateAsync({
        cells: [{ key: "ole|2026-03-09", staffId: "ole", day: "2026-03-09" }],
        state: "partial",
        onFailure: () => undefined,
      }),
    );
    expect(service.requests.map((r) => [r.url, JSON.parse(r.body)])).toEqual([
      ["/api/v1/sv/availabilities", { staff_id: "ole", date: "2026-03-09", type: "partial" }],
    ]);
  });
});

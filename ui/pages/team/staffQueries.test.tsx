import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { createQueryClient } from "../../core/data/queryClient";
import { startLocalService, type LocalService } from "../../core/testing/localService";

let service: LocalService;
let queries: typeof import("./staffQueries");
let withFixtureI18n: typeof import("../../core/testing/fixtureI18n").withFixtureI18n;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  queries = await import("./staffQueries");
  ({ withFixtureI18n } = await import("../../core/testing/fixtureI18n"));
});
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

/** A cache holding what the directory, the shift plan and the availabilities have read. */
function cached() {
  const client = createQueryClient();
  client.setQueryData(["staff", "list"], []);
  client.setQueryData(["staff", "list", "directory"], []);
  client.setQueryData(["absences", "current"], []);
  client.setQueryData(["absences", "staff", "p1", 2026], []);
  client.setQueryData(["absences", "month", "2026-03-01", "2026-03-31"], []);
  client.setQueryData(["lohnauswertung", "v2", "2026-03"], {});
  const I18n = withFixtureI18n();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <I18n>
      <QueryClientProvider client={client}>{children}</QueryClientProvider>
    </I18n>
  );
  const stale = (key: readonly unknown[]) => client.getQueryState(key)?.isInvalidated === true;
  return { wrapper, stale };
}

describe("the staff directory's writes", () => {
  it("records an absence for the person and makes every absence view stale", async () => {
    service.answer((_req, res) => res.writeHead(200, { "Content-Type": "application/json" }).end('{"id":"a"}'));
    const { wrapper, stale } = cached();
    const { result } = renderHook(() => queries.useCreateAbsence(), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() =>
      result.current.mutateAsync({ staff_id: "p1", type: "krank", start_date: "2026-03-02", end_date: "2026-03-02" }),
    );
    expect(JSON.parse(service.requests[0]!.body)).toMatchObject({ staff_id: "p1", type: "krank" });
    for (const key of [
      ["absences", "current"],
      ["absences", "staff", "p1", 2026],
      ["absences", "month", "2026-03-01", "2026-03-31"],
    ])
      expect(stale(key)).toBe(true);
  });

  it("saves the pay rules member first, then confirms the rate; a refused first step confirms nothing", async () => {
    service.answer((_req, res) => res.writeHead(200, { "Content-Type": "application/json" }).end("{}"));
    const { wrapper, stale } = cached();
    const { result } = renderHook(() => queries.useSavePayRules("p1"), { wrapper });
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() => result.current.mutateAsync({ member: { hourly_rate: 13.5 }, monthly_salary: 0 }));
    expect(service.requests.map((r) => `${r.method} ${r.url} ${r.body}`)).toEqual([
      'PATCH /api/v1/sv/owner/staff/p1 {"hourly_rate":13.5}',
      'PATCH /api/v1/sv/payroll/config/p1 {"monthly_salary":0,"confirm_rate":true}',
    ]);
    expect(stale(["staff", "list", "directory"])).toBe(true);
    expect(stale(["lohnauswertung", "v2", "2026-03"])).toBe(true);

    service.answer((_req, res) => res.writeHead(422, { "Content-Type": "application/json" }).end('{"detail":"nein"}'));
    await act(async () => {
      await result.current.mutateAsync({ member: { hourly_rate: -1 } }).catch(() => undefined);
    });
    await waitFor(() => expect(result.current.isError).toBe(true));
    expect(service.requests.map((r) => r.url)).toEqual(["/api/v1/sv/owner/staff/p1"]);
  });
});

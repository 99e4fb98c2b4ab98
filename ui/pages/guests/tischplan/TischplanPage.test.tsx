import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { MemoryRouter } from "react-router";
import type { ServerResponse } from "node:http";
import { createQueryClient } from "../../../core/data/queryClient";
import { wallTimeAt } from "../../../core/format/zonedTime";
import { startLocalService, type LocalService } from "../../../core/testing/localService";

let service: LocalService;
let Page: typeof import("./TischplanPage").default;
let withFixtureI18n: typeof import("../../../core/testing/fixtureI18n").withFixtureI18n;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  Page = (await import("./TischplanPage")).default;
  ({ withFixtureI18n } = await import("../../../core/testing/fixtureI18n"));
});
afterEach(cleanup);
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

const json = (res: ServerResponse, status: number, body: unknown) =>
  res.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(body));

/** The venue with one area of two tables; `reservations` answers today's list. */
function venue(reservations: (res: ServerResponse) => void) {
  service.answer((req, res) => {
    if (req.url.startsWith("/api/v1/sv/venue")) return json(res, 200, { timezone: "Europe/Berlin" });
    if (req.url === "/api/v1/res/areas")
      return json(res, 200, { areas: [{ id: "a1", name: "Saal", is_online: true }] });
    if (req.url === "/api/v1/res/areas/a1/tables")
      return json(res, 200, {
        tables: [
          { id: "t1", name: "S1", min_capacity: 2, max_capacity: 4, is_online: true, pos_x: 100, pos_y: 100 },
          { id: "t2", name: "S2", min_capacity: 2, max_capacity: 6, is_online: true, pos_x: null, pos_y: null },
        ],
      });
    if (req.url.startsWith("/api/v1/res/reservations?")) return reservations(res);
    json(res, 404, {});
  });
}

function renderPage() {
  const I18n = withFixtureI18n();
  return render(
    <I18n>
      <QueryClientProvider client={createQueryClient()}>
        <MemoryRouter>
          <Page />
        </MemoryRouter>
      </QueryClientProvider>
    </I18n>,
  );
}

describe("the live floor plan", () => {
  it("shows the unavailable notice and no table as free when today's reservations cannot be read", async () => {
    venue((res) => json(res, 503, { detail: "down" }));
    renderPage();
    await screen.findByTestId("plan-table-t1");
    await waitFor(() => expect(screen.getByText(/reservations\.backendUnavailable\.title/)).toBeTruthy(), {
      timeout: 5000,
    });
    expect(screen.getByTestId("plan-table-t1").getAttribute("data-status")).toBe("unknown");
    expect(screen.getByTestId("plan-table-t2").getAttribute("data-status")).toBe("unknown");
    expect(screen.queryByTestId("plan-count-free")).toBeNull();
  });

  it("marks the table in use now as occupied and lists its guest in the panel", async () => {
    const now = wallTimeAt(new Date(), "Europe/Berlin");
    venue((res) =>
      json(res, 200, {
        reservations: [
          {
            id: "r1",
            table_id: "t1",
            status: "confirmed",
            starts_at: `${now.day}T${now.time}:00`,
            duration_minutes: 120,
            party_size: 3,
            guest_name: "Lena Tischtest",
            notes: "Fensterplatz",
          },
          { id: "r2", table_id: "t2", status: "pending", starts_at: `${now.day}T${now.time}:00`, duration_minutes: 60 },
        ],
        total: 2,
      }),
    );
    renderPage();
    const tile = await screen.findByTestId("plan-table-t1");
    await waitFor(() => expect(tile.getAttribute("data-status")).toBe("occupied"), { timeout: 5000 });
    expect(screen.getByTestId("plan-table-t2").getAttribute("data-status")).toBe("free");
    // The unplaced table stands where the default layout puts the second table.
    expect(screen.getByTestId("plan-table-t2").getAttribute("data-x")).toBe("250");
    fireEvent.click(tile);
    const panel = await screen.findByTestId("table-panel");
    expect(panel.textContent).toContain("Lena Tischtest");
    expect(panel.textContent).toContain('"Fensterplatz"');
  });
});

import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { MemoryRouter } from "react-router";
import type { ServerResponse } from "node:http";
import { createQueryClient } from "../../../core/data/queryClient";
import { startLocalService, type LocalService } from "../../../core/testing/localService";

let service: LocalService;
let Page: typeof import("./TischePage").default;
let withFixtureI18n: typeof import("../../../core/testing/fixtureI18n").withFixtureI18n;

beforeAll(async () => {
  service = await startLocalService();
  vi.stubEnv("VITE_QUILLET_SERVICE_ORIGIN", service.origin);
  vi.resetModules();
  Page = (await import("./TischePage")).default;
  ({ withFixtureI18n } = await import("../../../core/testing/fixtureI18n"));
});
afterEach(cleanup);
afterAll(async () => {
  vi.unstubAllEnvs();
  await service.close();
});

const json = (res: ServerResponse, status: number, body: unknown) =>
  res.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(body));

/** One area with one table; `patch` answers every change of the table. */
function venue(patch: (res: ServerResponse) => void) {
  service.answer((req, res) => {
    if (req.url === "/api/v1/res/areas") return json(res, 200, { areas: [{ id: "a1", name: "Bar", is_online: true }] });
    if (req.url === "/api/v1/res/areas/a1/tables")
      return json(res, 200, { tables: [{ id: "t1", name: "B1", min_capacity: 2, max_capacity: 4, is_online: true }] });
    if (req.method === "PATCH") return patch(res);
    json(res, 404, {});
  });
}

function renderPage() {
  const I18n = withFixtureI18n();
  render(
    <I18n>
      <QueryClientProvider client={createQueryClient()}>
        <MemoryRouter>
          <Page />
        </MemoryRouter>
      </QueryClientProvider>
    </I18n>,
  );
  return screen.findByTestId("table-card-t1");
}

describe("the tables screen", () => {
  it("shows a refused seat range beside the field the service named and keeps the form", async () => {
    venue((res) => json(res, 422, { detail: { message: "Mindestens über Höchstens.", field: "min_capacity" } }));
    const card = await renderPage();
    fireEvent.click(within(card).getByTestId("table-edit"));
    const form = screen.getByTestId("table-card-t1");
    fireEvent.change(within(form).getByTestId("table-min"), { target: { value: "9" } });
    fireEvent.submit(form);
    await waitFor(() => expect(within(form).getByTestId("table-min").getAttribute("aria-invalid")).toBe("true"));
    expect(within(form).getByRole("alert").textContent).toBe("⚠ Mindestens über Höchstens.");
    expect(within(form).getByTestId("table-max").getAttribute("aria-invalid")).toBe("false");
    expect(JSON.parse(service.requests.find((r) => r.method === "PATCH")?.body ?? "")).toEqual({
      name: "B1",
      min_capacity: 9,
      max_capacity: 4,
    });
  });

  it("keeps a table's online box as the service has it when the switch fails, and says so", async () => {
    venue((res) => json(res, 500, { detail: "Fehler 500" }));
    const card = await renderPage();
    const box = within(card).getByTestId("table-online-t1") as HTMLInputElement;
    fireEvent.click(box);
    await within(card).findByRole("alert");
    expect(within(card).getByRole("alert").textContent).toBe("⚠ tische.toggleFailed");
    expect(box.checked).toBe(true);
  });
});

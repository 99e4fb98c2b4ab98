import { cleanup, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it } from "vitest";
import { ApiError } from "../../../core/api/ApiError";
import { withFixtureI18n } from "../../../core/testing/fixtureI18n";
import type { DaySummary } from "../records";
import type { Source } from "../source";
import { AttentionTile } from "./AttentionTile";

const loaded = <T,>(data: T): Source<T> => ({
  data,
  error: null,
  isLoading: false,
  isError: false,
  isFetching: false,
  refetch: () => undefined,
});
const failed = <T,>(): Source<T> => ({
  ...loaded<T>(undefined as T),
  data: undefined,
  error: new ApiError(404, "Nicht gefunden"),
  isError: true,
});

const calmDay: DaySummary = {
  revenue_today: null,
  revenue_week: null,
  revenue_month: null,
  yoy_revenue_change_pct: null,
  staff_on_shift: null,
  total_staff: null,
  open_shifts: 0,
  pending_shifts: 0,
  unread_messages: 0,
  absences: [],
};

function show(inventory: Source<{ stock_status?: unknown }[]>) {
  const I18n = withFixtureI18n();
  render(
    <I18n>
      <MemoryRouter>
        <AttentionTile summary={loaded(calmDay)} inventory={inventory} />
      </MemoryRouter>
    </I18n>,
  );
}

afterEach(cleanup);

describe("needs attention on a calm day", () => {
  it("is all clear when the stock list was read and holds nothing critical", async () => {
    show(loaded([{ stock_status: "out" }, { stock_status: "ok" }]));
    expect(await screen.findByText("dashboard.allClear")).toBeTruthy();
  });

  it("says the stock is unknown, not all clear, when the stock list could not be read", async () => {
    show(failed());
    expect(await screen.findByText("overview.stockUnavailable")).toBeTruthy();
    expect(screen.queryByText("dashboard.allClear")).toBeNull();
  });
});

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { afterBooking, bookingOf, canBook, closingPreview, emptyBooking } from "./tillForm";

describe("a till booking", () => {
  it.each([
    [
      { amount: "12.50" },
      { kind: "cash", body: { business_day_id: "d1", source_type: "bar_cash", amount_cents: 1250 } },
    ],
    [
      { kind: "payout" as const, amount: "20", note: "  Wechselgeld " },
      { kind: "cash", body: { business_day_id: "d1", source_type: "payout", amount_cents: 2000, note: "Wechselgeld" } },
    ],
    [
      { kind: "payout" as const, amount: "20", countsAsCost: true, category: "sonstiges" },
      {
        kind: "cash",
        body: {
          business_day_id: "d1",
          source_type: "payout",
          amount_cents: 2000,
          counts_as_cost: true,
          cost_category: "sonstiges",
        },
      },
    ],
    [
      { kind: "extern" as const, amount: "150", label: " DJ Freitag ", paidFrom: "bank" },
      {
        kind: "extern",
        body: {
          business_day_id: "d1",
          label: "DJ Freitag",
          amount_cents: 15000,
          category: "wareneinkauf_extern",
          paid_from: "bank",
        },
      },
    ],
    [{ kind: "extern" as const, amount: "150", label: "  " }, null],
    [{ amount: "0" }, null],
    [{ amount: "-3" }, null],
  ])("%j sends %j", (typed, expected) => {
    const fields = { ...emptyBooking, ...typed };
    expect(bookingOf(fields, "d1")).toEqual(expected);
    expect(canBook(fields)).toBe(expected !== null);
  });

  it("a bar-till booking ticked as cost sends no cost fields", () => {
    expect(bookingOf({ ...emptyBooking, amount: "5", countsAsCost: true }, "d1")?.body).not.toHaveProperty(
      "counts_as_cost",
    );
  });

  it("keeps the choices and clears the figures after a booking went through", () => {
    const typed = {
      ...emptyBooking,
      kind: "payout" as const,
      amount: "5",
      note: "x",
      countsAsCost: true,
      category: "sonstiges",
    };
    expect(afterBooking(typed)).toEqual({ ...typed, amount: "", note: "", countsAsCost: false });
  });
});

describe("the closing preview", () => {
  it.each([
    ["330,00", { counted: 33_000, shownCents: 33_000, differenceCents: -500, unreadable: false }],
    ["335", { counted: 33_500, shownCents: 33_500, differenceCents: 0, unreadable: false }],
    ["", { counted: null, shownCents: 32_000, differenceCents: -1_500, unreadable: false }],
    ["drei", { counted: null, shownCents: 32_000, differenceCents: -1_500, unreadable: true }],
  ])("count %j", (count, expected) => {
    expect(closingPreview(count, 33_500, 32_000, -1_500)).toEqual(expected);
  });
});

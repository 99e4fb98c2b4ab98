// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  inventoryTotal,
  normaliseBalance,
  normalisePurchase,
  normaliseTrainingMatrix,
  stockStatus,
  venueDisplayName,
} from "./normalisers";

describe("normalisers", () => {
  it("purchase", () => {
    expect(
      normalisePurchase({
        id: 7,
        created_at: "2026-03-02T10:00:00Z",
        amount_cents: 1234.4,
        payment_method: "cash",
        receipt_image_url: "/r.png",
      }),
    ).toEqual({
      id: "7",
      date: "2026-03-02",
      staff_id: undefined,
      staff_name: undefined,
      description: "",
      betrag_cents: 1234,
      zahlart: "bar",
      beleg_url: "/r.png",
      category: undefined,
    });
    expect(normalisePurchase({ payment_method: "card", amount_cents: "12" })).toMatchObject({
      zahlart: "karte",
      betrag_cents: 0,
      date: "",
    });
    expect(normalisePurchase({ payment_method: "paypal" }).zahlart).toBe("paypal");
  });

  it("cash balance", () => {
    expect(normaliseBalance({ kassenbestand_cents: 10.6 })).toEqual({
      kassenbestand_cents: 11,
      last_entry_number: null,
      last_entry_date: null,
    });
  });

  it.each([
    ["out", "leer"],
    ["critical", "kritisch"],
    ["low", "kritisch"],
    ["ok", "ok"],
    [undefined, "ok"],
  ])("stock status %s → %s", (status, expected) => {
    expect(stockStatus(status)).toBe(expected);
  });

  it("inventory total counts missing quantities as 0", () => {
    expect(inventoryTotal({ bar_quantity: 2 })).toBe(2);
    expect(inventoryTotal({ bar_quantity: 2, storage_quantity: 3.5 })).toBe(5.5);
  });

  it("training matrix rows, cells and summary", () => {
    const m = normaliseTrainingMatrix({
      staff: [
        { id: "a", name: "Ana", completion_percent: 100 },
        { id: "b", name: "Ben", completion_percent: 45 },
      ],
      modules: [{ id: "m1", title: "Hygiene", completion_rate: 50 }],
      matrix: [
        { staff_id: "a", content_id: "m1", status: "completed", score_percent: 90 },
        { staff_id: "b", content_id: "m1", status: "in_progress" },
      ],
    });
    expect(m.rows.map((r) => [r.staff_name, r.cells.map((c) => c.status)])).toEqual([
      ["Ana", ["completed"]],
      ["Ben", ["in_progress"]],
    ]);
    expect(m.summary).toEqual({
      overall_completion: 73,
      total_modules: 1,
      total_passes_this_month: 1,
      staff_with_incomplete: 1,
    });
    expect(normaliseTrainingMatrix({}).summary.overall_completion).toBe(0);
  });

  it("venue name falls back when blank", () => {
    expect(venueDisplayName({ venue_name: "  " }, "Deine Venue")).toBe("Deine Venue");
    expect(venueDisplayName(undefined, "Venue")).toBe("Venue");
    expect(venueDisplayName({ venue_name: "Bar Nord" }, "Venue")).toBe("Bar Nord");
  });
});

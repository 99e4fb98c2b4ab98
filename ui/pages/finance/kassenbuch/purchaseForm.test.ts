// @vitest-environment node
import { describe, expect, it } from "vitest";
import { canSavePurchase, emptyPurchase, purchaseOf } from "./purchaseForm";

describe("a purchase", () => {
  const typed = { ...emptyPurchase, description: "  Limetten ", amount: "12.50" };

  it("sends trimmed texts, a default category and only a receipt that was read", () => {
    expect(purchaseOf({ ...typed, category: "   " })).toEqual({
      amount_cents: 1250,
      payment_method: "cash",
      description: "Limetten",
      category: "supplies",
    });
    expect(purchaseOf({ ...typed, method: "card", category: " Bar " }, "/files/r.jpg")).toMatchObject({
      payment_method: "card",
      category: "Bar",
      receipt_image_url: "/files/r.jpg",
    });
  });

  it.each([
    ["12,50", 1250],
    ["0,01", 1],
    ["0", null],
    ["-0,05", null],
    ["1.234,50", 123450],
    ["1.234", null],
    ["zwölf", null],
  ])("amount %s reads as %s", (amount, cents) => {
    expect(purchaseOf({ ...typed, amount })?.amount_cents ?? null).toBe(cents);
  });

  it("needs a description and an amount before it can be saved", () => {
    expect(canSavePurchase(typed)).toBe(true);
    expect(canSavePurchase({ ...typed, description: " " })).toBe(false);
    expect(canSavePurchase({ ...typed, amount: "" })).toBe(false);
  });
});

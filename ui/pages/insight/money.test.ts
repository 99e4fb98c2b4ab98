import { describe, expect, it } from "vitest";
import { thousandAxis, thousands, wholeEuros } from "./money";

describe("chart axis and amounts", () => {
  it.each([
    [0, [0, 1000]],
    [5800, [0, 2000, 4000, 6000]],
    [3000, [0, 1000, 2000, 3000]],
    [12_500, [0, 4000, 8000, 12_000, 16_000]],
  ])("a highest value of %i gets the ticks %o", (max, ticks) => {
    expect(thousandAxis(max)).toEqual({ ticks, domain: [0, ticks.at(-1)] });
    expect(new Set(ticks.map(thousands)).size).toBe(ticks.length);
  });

  it("shows whole euros in German", () => {
    expect(wholeEuros(12088.6, "de").replace(/\u00a0/g, " ")).toBe("12.089 €");
  });
});

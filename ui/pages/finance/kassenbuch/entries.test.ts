// @vitest-environment node
import { describe, expect, it } from "vitest";
import { datevPreview } from "./datevPreview";
import {
  balanceSeries,
  entriesOf,
  monthRevenueCents,
  normaliseEntry,
  revenueSeries,
  seriesStats,
  syncState,
} from "./entries";

describe("a cash-book entry", () => {
  it.each([
    [{ einnahmen_gesamt_cents: 0, einnahmen_bar_cents: 1000, einnahmen_ec_cents: 500 }, "incomeCents", 1500],
    [{ einnahmen_gesamt_cents: 2000, einnahmen_bar_cents: 1000 }, "incomeCents", 2000],
    [{ is_storno: true, entry_type: "einlage" }, "type", "Storno"],
    [{ entry_type: "korrektur" }, "type", "Korrektur"],
    [{ entry_type: "umbuchung" }, "type", "umbuchung"],
    [{}, "type", "—"],
    [{ ausgaben_cents: 12.6 }, "expensesCents", 13],
    [{ ausgaben_cents: "12" }, "expensesCents", 0],
    [{ is_finalized: "true" }, "finalized", false],
    [{ business_date: "2026-12-16T00:00:00Z" }, "date", "2026-12-16"],
    [{ settlement_ids: ["a", 7, null] }, "settlementIds", ["a", "7"]],
  ])("%j gives %s %j", (raw, field, value) => {
    expect(normaliseEntry(raw)[field as keyof ReturnType<typeof normaliseEntry>]).toEqual(value);
  });
});

describe("the month's figures", () => {
  const entries = entriesOf({
    entries: [
      { business_date: "2026-12-02", kassenbestand_nachher_cents: 500, einnahmen_gesamt_cents: 100 },
      { business_date: "2026-12-01", kassenbestand_nachher_cents: 300, einnahmen_gesamt_cents: 50 },
      { business_date: "2026-12-02", kassenbestand_nachher_cents: 450 },
    ],
  });

  it("takes each day's balance after its last entry, in date order", () => {
    expect(balanceSeries(entries)).toEqual([
      { date: "2026-12-01", cents: 300 },
      { date: "2026-12-02", cents: 450 },
    ]);
    expect(seriesStats([300, 450])).toEqual({ high: 450, low: 300, average: 375 });
  });

  it("gives a one-point series for entries of a single day", () => {
    const one = balanceSeries(entries.filter((e) => e.date === "2026-12-02"));
    expect(one).toEqual([{ date: "2026-12-02", cents: 450 }]);
    expect(seriesStats(one.map((p) => p.cents))).toEqual({ high: 450, low: 450, average: 450 });
  });

  it("reads revenue from the summary when it has days, else from the entries", () => {
    expect(monthRevenueCents({ days_with_data: 3, total_revenue: 1234.56 }, entries)).toBe(123_456);
    expect(monthRevenueCents({ days_with_data: 0, total_revenue: 99 }, entries)).toBe(150);
    expect(
      revenueSeries({
        days: [
          { date: "2026-12-02", total_revenue: 1.01 },
          { date: "2026-12-01", total_revenue: 2 },
        ],
      }),
    ).toEqual([
      { date: "2026-12-01", cents: 200 },
      { date: "2026-12-02", cents: 101 },
    ]);
  });

  it.each([
    [{ orderbird_synced: true }, "synced"],
    [{ orderbird_amount: 0 }, "synced"],
    [{ kassenschnitt: [] }, "unmatched"],
    [[], "waiting"],
    [undefined, "waiting"],
  ])("today's closing %j: %s", (answer, state) => {
    expect(syncState(answer)).toBe(state);
  });
});

describe("the DATEV preview", () => {
  it("shows the header and at most five rows, whatever the line ends", () => {
    const text = ["a;b;c", ...Array.from({ length: 7 }, (_, i) => `${i};x;y`)].join("\r\n") + "\r\n";
    const preview = datevPreview(text);
    expect(preview.header).toEqual(["a", "b", "c"]);
    expect(preview.rows).toHaveLength(5);
    expect(preview.rows[4]).toEqual(["4", "x", "y"]);
  });
  it("has no rows for a header alone", () => {
    expect(datevPreview("Umsatz;Soll/Haben\n").rows).toEqual([]);
  });
});

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { nextSort, sortRows, type SortValue } from "./sortRows";

const rows: { name: string; value: SortValue }[] = [
  { name: "a", value: "Zora" },
  { name: "b", value: undefined },
  { name: "c", value: "ärger" },
  { name: "d", value: "Anna" },
  { name: "e", value: "" },
  { name: "f", value: "anna" },
];
const names = (list: typeof rows) => list.map((r) => r.name).join("");

describe("sorted table rows", () => {
  it("orders texts as the language does, ignoring case; equal rows keep their order; empty ones last", () => {
    expect(names(sortRows(rows, (r) => r.value, "ascending", "de"))).toBe("dfcabe");
    expect(names(sortRows(rows, (r) => r.value, "descending", "de"))).toBe("acdfbe");
  });

  it("orders numbers by size and texts with numbers naturally", () => {
    const hours = [3, 12, null, 7.5].map((value, i) => ({ name: String(i), value }));
    expect(sortRows(hours, (r) => r.value, "ascending", "de").map((r) => r.value)).toEqual([3, 7.5, 12, null]);
    const weeks = ["KW 10", "KW 9"].map((value) => ({ name: value, value }));
    expect(sortRows(weeks, (r) => r.value, "ascending", "de").map((r) => r.value)).toEqual(["KW 9", "KW 10"]);
  });

  it("leaves the rows it was given alone", () => {
    const copy = [...rows];
    sortRows(rows, (r) => r.value, "ascending", "de");
    expect(rows).toEqual(copy);
  });

  it("a heading clicked again and again: ascending, descending, the service's order", () => {
    const first = nextSort(null, "name");
    expect(first).toEqual({ column: "name", direction: "ascending" });
    const second = nextSort(first, "name");
    expect(second).toEqual({ column: "name", direction: "descending" });
    expect(nextSort(second, "name")).toBeNull();
    expect(nextSort(second, "date")).toEqual({ column: "date", direction: "ascending" });
  });
});

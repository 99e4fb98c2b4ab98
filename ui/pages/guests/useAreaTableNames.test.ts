import { describe, expect, it } from "vitest";
import type { Table } from "./areasApi";
import { areaNameOf, tableNameOf } from "./useAreaTableNames";

const table = (id: string, name: string): Table => ({
  id,
  name,
  min_capacity: 1,
  max_capacity: 4,
  online_bookable: true,
  pos_x: null,
  pos_y: null,
});

describe("area and table names", () => {
  const areas = [
    { id: "a1", name: "Bar", online_bookable: true },
    { id: "a2", name: "Saal", online_bookable: false },
  ];
  it.each([
    ["a2", "Saal"],
    ["", undefined],
    [null, undefined],
    ["zz", undefined],
  ])("area %s is named %s", (areaId, name) => {
    expect(areaNameOf(areas, areaId)).toBe(name);
  });

  it("takes a table id found in two areas from the first area, and knows nothing while loading", () => {
    const lists = [[table("t1", "Bar 1")], [table("t1", "Saal 1"), table("t2", "Saal 2")]];
    expect(tableNameOf(lists, "t1")).toBe("Bar 1");
    expect(tableNameOf(lists, "t2")).toBe("Saal 2");
    expect(tableNameOf(lists, "t9")).toBeUndefined();
    expect(tableNameOf(undefined, "t1")).toBeUndefined();
  });
});

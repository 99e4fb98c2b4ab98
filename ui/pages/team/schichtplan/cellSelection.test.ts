import { expect, it } from "vitest";
import { cellKey, selectionContext } from "./cellSelection";

it("a range of cells asks for its days in calendar order and its people in the grid's order", () => {
  const days = ["2026-12-14", "2026-12-15", "2026-12-16", "2026-12-17"];
  const cells = [cellKey(2, 3), cellKey(0, 1), cellKey(2, 1), cellKey(0, 3)];
  expect(selectionContext(cells, ["lena", "felix", "mia"], days)).toEqual({
    days: ["2026-12-15", "2026-12-17"],
    staffIds: ["lena", "mia"],
  });
});

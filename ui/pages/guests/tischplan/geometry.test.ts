import { describe, expect, it } from "vitest";
import { CANVAS, TILE, defaultPosition, dropPosition, initialPositions, onCanvas, snap, zoomStep } from "./geometry";

const unplaced = (id: string) => ({ id, pos_x: null, pos_y: null });

describe("snapping to the grid", () => {
  it.each([
    [0, 0],
    [24, 0],
    [25, 50],
    [80, 100],
    [860, 850],
    [880, 900],
    [-24, 0],
  ])("%d snaps to %d", (value, snapped) => {
    expect(snap(value)).toBe(snapped);
  });
});

describe("default layout", () => {
  it("lays seven unplaced tables out as six in the first row and one below", () => {
    const positions = initialPositions(["a", "b", "c", "d", "e", "f", "g"].map(unplaced));
    expect(Object.values(positions)).toEqual([
      { x: 100, y: 100 },
      { x: 250, y: 100 },
      { x: 400, y: 100 },
      { x: 550, y: 100 },
      { x: 700, y: 100 },
      { x: 900, y: 100 },
      { x: 100, y: 200 },
    ]);
  });

  it("keeps stored positions and takes only the missing coordinate from the layout", () => {
    expect(
      initialPositions([
        { id: "a", pos_x: 300, pos_y: null },
        { id: "b", pos_x: 50, pos_y: 650 },
      ]),
    ).toEqual({
      a: { x: 300, y: 100 },
      b: { x: 50, y: 650 },
    });
  });

  it("never lays a long list out below the canvas", () => {
    for (let index = 0; index < 60; index++) {
      const { y } = defaultPosition(index);
      expect(y + TILE.height).toBeLessThanOrEqual(CANVAS.height);
    }
  });
});

describe("dropping a tile", () => {
  const from = { x: 400, y: 300 };
  it.each([
    ["a small move snaps back to its line", { x: 20, y: -20 }, 1, { x: 400, y: 300 }],
    ["a move of 60 px reaches the next line", { x: 60, y: 60 }, 1, { x: 450, y: 350 }],
    ["at zoom 0.5 100 screen px are 200 canvas px", { x: 100, y: 0 }, 0.5, { x: 600, y: 300 }],
    ["at zoom 2 100 screen px are 50 canvas px", { x: 100, y: 100 }, 2, { x: 450, y: 350 }],
    ["beyond the right edge the tile stays whole on the canvas", { x: 5000, y: 0 }, 1, { x: 1250, y: 300 }],
    ["beyond the bottom edge likewise", { x: 0, y: 5000 }, 1, { x: 400, y: 800 }],
    ["beyond the left and top edges at 0", { x: -5000, y: -5000 }, 1, { x: 0, y: 0 }],
  ])("%s", (_case, delta, zoom, landed) => {
    expect(dropPosition(from, delta, zoom)).toEqual(landed);
  });

  it("keeps every drop inside the canvas", () => {
    for (const x of [-1e6, -1, 0, 1279, 1280, 1300, 1e6]) {
      for (const y of [-1e6, 0, 819, 820, 900, 1e6]) {
        const point = onCanvas({ x, y });
        expect(point.x).toBeGreaterThanOrEqual(0);
        expect(point.y).toBeGreaterThanOrEqual(0);
        expect(point.x + TILE.width).toBeLessThanOrEqual(CANVAS.width);
        expect(point.y + TILE.height).toBeLessThanOrEqual(CANVAS.height);
        expect(point.x % 50).toBe(0);
        expect(point.y % 50).toBe(0);
      }
    }
  });
});

describe("zoom", () => {
  it.each([
    [1, 1, 1.1],
    [1.9, 1, 2],
    [2, 1, 2],
    [0.5, -1, 0.4],
    [0.4, -1, 0.4],
    [0.7, -1, 0.6],
  ] as const)("from %d in direction %d gives %d", (zoom, direction, next) => {
    expect(zoomStep(zoom, direction)).toBe(next);
  });
});

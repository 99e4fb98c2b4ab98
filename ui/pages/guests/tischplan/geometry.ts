// The floor plan's fixed geometry: a 1400 × 900 canvas, 120 × 80 tiles on a 50 px grid. Every
// position the plan draws or saves goes through `onCanvas`, so no tile can end up (partly) off
// the canvas where nobody could grab it again.

export const GRID = 50;
export const TILE = { width: 120, height: 80 } as const;
export const CANVAS = { width: 1400, height: 900 } as const;
export const ZOOM = { start: 1, step: 0.1, min: 0.4, max: 2 } as const;
/** The pointer must travel this far before a drag begins, so a click never moves a table. */
export const DRAG_THRESHOLD = 8;

export interface Point {
  x: number;
  y: number;
}

const PER_ROW = 6;
const FIRST = 80;
const GAP = 40;

/** To the nearest grid line; halves round up. */
export const snap = (value: number): number => Math.floor(value / GRID + 0.5) * GRID;

const clamp = (value: number, min: number, max: number) => Math.min(Math.max(value, min), max);
// The last grid line at which a whole tile still fits on the canvas.
const lastLine = (room: number) => Math.floor(room / GRID) * GRID;
const maxX = lastLine(CANVAS.width - TILE.width);
const maxY = lastLine(CANVAS.height - TILE.height);

/** Snapped to the grid and kept whole on the canvas. */
export function onCanvas(point: Point): Point {
  return { x: clamp(snap(point.x), 0, maxX), y: clamp(snap(point.y), 0, maxY) };
}

/** Where a table without a stored position stands: six to a row, in list order. */
export function defaultPosition(index: number): Point {
  const column = index % PER_ROW;
  const row = Math.floor(index / PER_ROW);
  return onCanvas({ x: FIRST + column * (TILE.width + GAP), y: FIRST + row * (TILE.height + GAP) });
}

/** Each table's place on screen: its stored one, else the default layout's. */
export function initialPositions(
  tables: readonly { id: string; pos_x: number | null; pos_y: number | null }[],
): Record<string, Point> {
  const positions: Record<string, Point> = {};
  tables.forEach((table, index) => {
    const fallback = defaultPosition(index);
    positions[table.id] = onCanvas({ x: table.pos_x ?? fallback.x, y: table.pos_y ?? fallback.y });
  });
  return positions;
}

/** A drop: the pointer moved `delta` screen pixels at `zoom`; the tile lands on the grid, on the canvas. */
export function dropPosition(from: Point, delta: Point, zoom: number): Point {
  return onCanvas({ x: from.x + delta.x / zoom, y: from.y + delta.y / zoom });
}

/** One zoom step in or out, to one decimal, within the bounds. */
export function zoomStep(zoom: number, direction: 1 | -1): number {
  const next = Math.round((zoom + direction * ZOOM.step) * 10) / 10;
  return clamp(next, ZOOM.min, ZOOM.max);
}

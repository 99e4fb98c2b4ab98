import { useCallback, useState } from "react";
import type { Table } from "../areasApi";
import { initialPositions, type Point } from "./geometry";

interface Taken {
  areaId: string;
  positions: Record<string, Point>;
}

/**
 * Where the chosen area's tables stand on screen. The positions are taken once when the area's
 * tables first arrive; a later refresh of the list does not move a table under the user's hand.
 * A table that appears later stands where the default layout puts it.
 */
export function useTablePositions(areaId: string | undefined, tables: readonly Table[] | undefined) {
  const [taken, setTaken] = useState<Taken | undefined>();
  if (areaId && tables && taken?.areaId !== areaId) {
    setTaken({ areaId, positions: initialPositions(tables) });
  }
  const current = taken && taken.areaId === areaId ? taken.positions : undefined;
  const fallback = tables ? initialPositions(tables) : {};
  const positionOf = (tableId: string): Point => current?.[tableId] ?? fallback[tableId] ?? { x: 0, y: 0 };
  const place = useCallback((tableId: string, point: Point) => {
    setTaken((previous) => previous && { ...previous, positions: { ...previous.positions, [tableId]: point } });
  }, []);
  return { positionOf, place };
}

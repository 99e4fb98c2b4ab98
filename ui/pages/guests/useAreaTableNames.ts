// Area and table names for screens that show a reservation's place: the areas first, then the
// tables of every area in parallel.
import { useQuery } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";
import { sharedRetry } from "../../core/api/retry";
import { areaKeys, useAreas } from "./areaQueries";
import { getAreaTables, type Area, type Table } from "./areasApi";

/** The area's name, or undefined for an empty or unknown id. */
export function areaNameOf(areas: readonly Area[] | undefined, areaId: string | null | undefined): string | undefined {
  if (!areaId) return undefined;
  return areas?.find((area) => area.id === areaId)?.name;
}

/** The name of the first table with this id, in the order of the areas; undefined while unknown. */
export function tableNameOf(
  tablesByArea: readonly (readonly Table[])[] | undefined,
  tableId: string | null | undefined,
): string | undefined {
  if (!tableId || !tablesByArea) return undefined;
  for (const tables of tablesByArea) {
    const table = tables.find((candidate) => candidate.id === tableId);
    if (table) return table.name;
  }
  return undefined;
}

export function useAreaTableNames() {
  const areas = useAreas();
  const areaIds = useMemo(() => (areas.data ?? []).map((area) => area.id), [areas.data]);
  const tables = useQuery({
    queryKey: areaKeys.allTables(areaIds),
    queryFn: () => Promise.all(areaIds.map(getAreaTables)),
    enabled: areaIds.length > 0,
    staleTime: 5 * 60_000,
    ...sharedRetry,
  });
  const areaName = useCallback((areaId: string | null | undefined) => areaNameOf(areas.data, areaId), [areas.data]);
  const tableName = useCallback(
    (tableId: string | null | undefined) => tableNameOf(tables.data, tableId),
    [tables.data],
  );
  return { areaName, tableName };
}

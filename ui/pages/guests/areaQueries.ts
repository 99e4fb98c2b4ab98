// The query keys and hooks of areas and tables. The tables screen, the floor plan and the name
// lookup share these keys, so a table added or switched on one screen shows on the others.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { useApiMutation } from "../../core/data/useApiMutation";
import { plusDays } from "../../core/format/dates";
import { getReservations } from "./api";
import {
  createTable,
  getAreaTables,
  getAreas,
  updateArea,
  updateTable,
  type AreaChange,
  type NewTable,
  type TableChange,
} from "./areasApi";

export const areaKeys = {
  areas: ["res-areas"] as const,
  tables: (areaId: string) => ["res-tables", areaId] as const,
  allTablesPrefix: ["res-all-tables"] as const,
  allTables: (areaIds: readonly string[]) => ["res-all-tables", areaIds.join(",")] as const,
  today: (areaId: string) => ["res-reservations-today", areaId] as const,
};

const fiveMinutes = 5 * 60_000;

export const useAreas = () =>
  useQuery({ queryKey: areaKeys.areas, queryFn: getAreas, staleTime: fiveMinutes, ...sharedRetry });

export const useAreaTables = (areaId: string | undefined) =>
  useQuery({
    queryKey: areaKeys.tables(areaId ?? ""),
    queryFn: () => getAreaTables(areaId ?? ""),
    enabled: Boolean(areaId),
    staleTime: fiveMinutes,
    ...sharedRetry,
  });

export const useUpdateArea = (errorMessage: string) =>
  useApiMutation({
    mutationFn: ({ areaId, change }: { areaId: string; change: AreaChange }) => updateArea(areaId, change),
    invalidates: [areaKeys.areas],
    errorMessage,
  });

// A table's name shows in the reservation list too, through the lookup of every area's tables.
const tableLists = (areaId: string) => [areaKeys.tables(areaId), areaKeys.allTablesPrefix];

/** `errorMessage`: the screen's own words for a failure the service did not explain. */
export const useUpdateTable = (areaId: string, errorMessage?: string) =>
  useApiMutation({
    mutationFn: ({ tableId, change }: { tableId: string; change: TableChange }) => updateTable(tableId, change),
    invalidates: tableLists(areaId),
    errorMessage,
  });

export const useCreateTable = (areaId: string) =>
  useApiMutation({
    mutationFn: (table: NewTable) => createTable(areaId, table),
    invalidates: tableLists(areaId),
  });

/** Today's reservations of one area for the live floor plan, read again every minute while shown. */
export const useTodaysReservations = (areaId: string | undefined, today: string, enabled: boolean) =>
  useQuery({
    queryKey: areaKeys.today(areaId ?? ""),
    // Yesterday too: a booking from 23:00 that runs past midnight still holds its table today.
    queryFn: () => getReservations({ date_from: plusDays(today, -1), date_to: today, area_id: areaId }),
    enabled: enabled && Boolean(areaId),
    refetchInterval: 60_000,
    ...sharedRetry,
  });

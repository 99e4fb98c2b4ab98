// The venue's areas and tables on the reservations family. The service reads and writes a
// record's online switch as `is_online`; screens know it as `online_bookable`, so the
// normalisers below are the only place that knows both names.
import { apiJson, type ApiRequestInit } from "../../core/api/client";
import { asRecord, recordsOf } from "../../core/data/records";

export interface Area {
  id: string;
  name: string;
  online_bookable: boolean;
}

export interface Table {
  id: string;
  name: string;
  min_capacity: number;
  max_capacity: number;
  online_bookable: boolean;
  /** Top-left corner on the floor-plan canvas at zoom 100 %; null until first placed. */
  pos_x: number | null;
  pos_y: number | null;
}

export interface NewTable {
  name: string;
  min_capacity: number;
  max_capacity: number;
  online_bookable: boolean;
}

/** One change of a table: its online switch, its name and seats, or its place on the plan. */
export type TableChange =
  | { online_bookable: boolean }
  | { name: string; min_capacity: number; max_capacity: number }
  | { pos_x: number; pos_y: number };

export interface AreaChange {
  name?: string;
  online_bookable?: boolean;
}

type Raw = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const id = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");
const whole = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? Math.round(value) : null;

function onlineFlag(raw: Raw): boolean {
  if (typeof raw.is_online === "boolean") return raw.is_online;
  return raw.online_bookable === true;
}

export function normaliseArea(raw: Raw): Area {
  return { id: id(raw.id), name: text(raw.name), online_bookable: onlineFlag(raw) };
}

export function normaliseTable(raw: Raw): Table {
  return {
    id: id(raw.id),
    name: text(raw.name),
    min_capacity: whole(raw.min_capacity) ?? 0,
    max_capacity: whole(raw.max_capacity) ?? 0,
    online_bookable: onlineFlag(raw),
    pos_x: whole(raw.pos_x),
    pos_y: whole(raw.pos_y),
  };
}

const q = encodeURIComponent;
const res = (method: string, body?: unknown): ApiRequestInit => ({
  family: "res",
  method,
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
});

export const getAreas = async (): Promise<Area[]> =>
  recordsOf(await apiJson<unknown>("/areas", res("GET")), ["areas"]).map(normaliseArea);

export const createArea = async (area: { name: string; online_bookable?: boolean }): Promise<Area> =>
  normaliseArea(asRecord(await apiJson<unknown>("/areas", res("POST", area))));

export const updateArea = async (areaId: string, change: AreaChange): Promise<Area> =>
  normaliseArea(asRecord(await apiJson<unknown>(`/areas/${q(areaId)}`, res("PATCH", change))));

export const getAreaTables = async (areaId: string): Promise<Table[]> =>
  recordsOf(await apiJson<unknown>(`/areas/${q(areaId)}/tables`, res("GET")), ["tables"]).map(normaliseTable);

export const createTable = async (areaId: string, table: NewTable): Promise<Table> =>
  normaliseTable(asRecord(await apiJson<unknown>(`/areas/${q(areaId)}/tables`, res("POST", table))));

export const updateTable = async (tableId: string, change: TableChange): Promise<Table> =>
  normaliseTable(asRecord(await apiJson<unknown>(`/tables/${q(tableId)}`, res("PATCH", change))));

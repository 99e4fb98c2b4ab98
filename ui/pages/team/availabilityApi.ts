// Availabilities that people declare per day, and absences recorded for one person. Every write
// names the person it is for; the service decides whose days the caller may change.
import { apiJson } from "../../core/api/client";
import { recordsOf } from "../../core/data/records";

export type AvailabilityType = "available" | "partial" | "unavailable";
export const availabilityTypes: readonly AvailabilityType[] = ["available", "partial", "unavailable"];

export interface Availability {
  staff_id: string;
  date: string;
  type: AvailabilityType;
}

/** The kinds of absence as the service stores and reads them back. */
export type AbsenceType = "urlaub" | "krank" | "unbezahlt" | "sonderurlaub" | "sonstiges";
export const absenceTypes: readonly AbsenceType[] = ["urlaub", "krank", "unbezahlt", "sonderurlaub", "sonstiges"];

export interface NewAbsence {
  staff_id: string;
  type: AbsenceType;
  start_date: string;
  end_date: string;
  notes?: string;
  is_paid?: boolean;
}

type Raw = Record<string, unknown>;
const q = encodeURIComponent;
const isType = (value: unknown): value is AvailabilityType =>
  typeof value === "string" && (availabilityTypes as readonly string[]).includes(value);

/** Entries without a person, a day or a known type are left out rather than guessed. */
export function normaliseAvailabilities(answer: unknown): Availability[] {
  return recordsOf(answer, ["availabilities", "data", "items"]).flatMap((raw: Raw) => {
    const staffId = raw.staff_id;
    const date = raw.date;
    if ((typeof staffId !== "string" && typeof staffId !== "number") || typeof date !== "string" || !isType(raw.type))
      return [];
    return [{ staff_id: String(staffId), date: date.slice(0, 10), type: raw.type }];
  });
}

export const fetchAvailabilities = async (from: string, to: string): Promise<Availability[]> =>
  normaliseAvailabilities(await apiJson<unknown>(`/availabilities?date_from=${q(from)}&date_to=${q(to)}`));

export const updateAvailability = (entry: Availability) =>
  apiJson<unknown>("/availabilities", { method: "POST", body: JSON.stringify(entry) });

export const createAbsence = (absence: NewAbsence) =>
  apiJson<unknown>("/absences", { method: "POST", body: JSON.stringify(absence) });

/** A one-day paid vacation of one person. */
export const createVacationDay = (staffId: string, day: string) =>
  createAbsence({ staff_id: staffId, type: "urlaub", start_date: day, end_date: day, is_paid: true });

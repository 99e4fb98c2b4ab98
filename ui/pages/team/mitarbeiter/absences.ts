// A member's absences: the service answers with the words they were recorded in (German), older
// records may carry the English ones; both read as the same kind.
import type { Absence } from "../../../core/data/records";
import { plusDays } from "../../../core/format/dates";

export type AbsenceKind = "vacation" | "sick" | "unpaid" | "special" | "other";

const kinds: Record<string, AbsenceKind> = {
  vacation: "vacation",
  urlaub: "vacation",
  sick: "sick",
  krank: "sick",
  krankheit: "sick",
  unpaid: "unpaid",
  unbezahlt: "unpaid",
  special: "special",
  sonderurlaub: "special",
  other: "other",
  sonstiges: "other",
};

/** The kind of a recorded type, or none for a type this screen does not know (shown as it is). */
export const absenceKind = (type: string | undefined): AbsenceKind | undefined =>
  type === undefined ? "other" : kinds[type.toLowerCase()];

/** The types the dialog records, in the service's words. */
export const recordedTypes = ["urlaub", "krank", "unbezahlt", "sonderurlaub", "sonstiges"] as const;

/** Days of an absence: its own count, else its inclusive range. */
export function absenceDays(absence: Absence): number {
  if (absence.total_days !== undefined) return absence.total_days;
  if (!absence.start_date) return 0;
  const end = absence.end_date ?? absence.start_date;
  let days = 0;
  for (let day = absence.start_date; day <= end && days < 400; day = plusDays(day, 1)) days++;
  return days;
}

/** Entered by management, an absence without a status is in force; refused ones and open requests are not. */
const inForce = (status: string | undefined) => status === undefined || status === "approved" || status === "accepted";

/** Vacation days taken this year: approved vacations, summed. */
export const vacationUsed = (absences: readonly Absence[]) =>
  absences
    .filter((a) => absenceKind(a.absence_type) === "vacation" && inForce(a.status))
    .reduce((sum, a) => sum + absenceDays(a), 0);

/** The first absence covering a day, inclusive. */
export const absenceOn = (absences: readonly Absence[], day: string) =>
  absences.find((a) => a.start_date && a.start_date <= day && day <= (a.end_date ?? a.start_date));

export const statusKind = (status: string | undefined): "approved" | "rejected" | "pending" | undefined =>
  status === undefined
    ? undefined
    : status === "approved"
      ? "approved"
      : status === "rejected"
        ? "rejected"
        : "pending";

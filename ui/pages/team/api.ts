// The team subsystem's requests: one typed function per endpoint of the venue service.
import { apiJson } from "../../core/api/client";
import { asRecord, normaliseShift, recordsOf, type Shift } from "../../core/data/records";

// The records of the shared reads (staff, shifts, absences, coverage requests) live in core.
export type { Absence, AvailableStaff, CoverageRequest, Shift, StaffMember, StaffRef } from "../../core/data/records";

export interface NewShift {
  shift_type: string;
  start_time: string;
  end_time: string;
  shift_date: string;
  required_count: number;
  break_minutes: number;
  notes?: string;
  /** Makes a retried create answer with the shift the first attempt made. */
  request_key?: string;
}

export interface ShiftEdit {
  version: number;
  start_time: string;
  end_time: string;
  notes: string;
}

const q = encodeURIComponent;
const json = (method: string, body?: unknown): RequestInit => ({
  method,
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
});

export const createShift = (shift: NewShift) => apiJson<Shift>("/shifts", json("POST", shift));
export const updateShift = (id: string, edit: ShiftEdit) => apiJson<Shift>(`/shifts/${q(id)}`, json("PATCH", edit));
export const assignShift = (id: string, staffId: string) =>
  apiJson<Shift>(`/shifts/${q(id)}/assign`, json("POST", { staff_id: staffId }));
export const deleteShift = (id: string) => apiJson<unknown>(`/shifts/${q(id)}`, json("DELETE"));
export const unassignShift = (id: string, staffId: string) =>
  apiJson<unknown>(`/shifts/${q(id)}/assign/${q(staffId)}`, json("DELETE"));
/** Moves a shift to another day with the version it was read with; answers the shift as it is now. */
export const moveShift = async (id: string, version: number, day: string) =>
  normaliseShift(asRecord(await apiJson<unknown>(`/shifts/${q(id)}`, json("PATCH", { version, shift_date: day }))));
export const publishShift = (id: string) => apiJson<Shift>(`/shifts/${q(id)}/publish`, json("POST"));

export const decideCoverageRequest = (id: string, action: "approve" | "deny", managerNotes: string) =>
  apiJson<unknown>(
    `/coverage-requests/${q(id)}`,
    json("PATCH", { action, ...(managerNotes.trim() ? { manager_notes: managerNotes.trim() } : {}) }),
  );

// Working hours and the time clock.

export interface WorkingTimeRow extends Shift {
  actual_hours?: number | null;
  is_unplanned?: boolean;
}

export interface WorkingTimeAnswer {
  rows: WorkingTimeRow[];
  total_hours?: number;
  total_shifts?: number;
  total_staff?: number;
}

export interface ClockEntry {
  id: string;
  staff_name?: string;
  work_date?: string;
  clock_in?: string;
  clock_out?: string | null;
  actual_hours?: number | null;
  total_hours?: number | null;
  break_minutes?: number;
  is_unplanned?: boolean;
  status?: string;
  is_auto_clock_in?: boolean;
  notes?: string | null;
}

export interface CorrectionRequest {
  id: string;
  staff_name?: string;
  before_clock_in?: string | null;
  before_clock_out?: string | null;
  after_clock_in?: string | null;
  after_clock_out?: string | null;
  reason?: string | null;
  requested_by_name?: string;
  created_at?: string;
}

export interface EntriesAnswer<T> {
  entries: T[];
  pending_count: number;
}

const numberOr = (value: unknown): number | undefined => (typeof value === "number" ? value : undefined);

/** A row of the week's working time: a shift and one of its people, with the hours they clocked. */
export function normaliseWorkingTimeRow(raw: Record<string, unknown>): WorkingTimeRow {
  return {
    ...normaliseShift(raw),
    actual_hours: raw.actual_hours === null ? null : numberOr(raw.actual_hours),
    is_unplanned: typeof raw.is_unplanned === "boolean" ? raw.is_unplanned : undefined,
  };
}

export async function fetchWorkingTime(from: string, to: string): Promise<WorkingTimeAnswer> {
  const answer = await apiJson<unknown>(`/arbeitszeiten?from=${q(from)}&to=${q(to)}`);
  const figures = asRecord(answer);
  return {
    rows: recordsOf(answer, ["shifts", "data", "items"]).map(normaliseWorkingTimeRow),
    total_hours: numberOr(figures.total_hours),
    total_shifts: numberOr(figures.total_shifts),
    total_staff: numberOr(figures.total_staff),
  };
}

function entriesAnswer<T>(answer: unknown): EntriesAnswer<T> {
  const record = (answer ?? {}) as { entries?: T[]; pending_count?: number };
  const entries = Array.isArray(record.entries) ? record.entries : [];
  return { entries, pending_count: numberOr(record.pending_count) ?? entries.length };
}

export const fetchPendingReview = async () => entriesAnswer<ClockEntry>(await apiJson("/timeclock/pending-review"));
export const fetchPendingCorrections = async () =>
  entriesAnswer<CorrectionRequest>(await apiJson("/timeclock/corrections/pending"));

export interface HistoryFilter {
  staffId?: string;
  from?: string;
  to?: string;
}

export async function fetchClockHistory(filter: HistoryFilter): Promise<ClockEntry[]> {
  const params = new URLSearchParams();
  if (filter.staffId) params.set("staff_id", filter.staffId);
  if (filter.from) params.set("date_from", filter.from);
  if (filter.to) params.set("date_to", filter.to);
  const query = params.toString();
  return entriesAnswer<ClockEntry>(await apiJson(`/timeclock/history${query ? `?${query}` : ""}`)).entries;
}

export type Verdict = "approved" | "rejected";
const decision = (status: Verdict, reason: string) => ({ status, ...(reason.trim() ? { reason: reason.trim() } : {}) });

export const reviewEntry = (id: string, status: Verdict, reason = "") =>
  apiJson<unknown>(`/timeclock/${q(id)}/review`, json("PATCH", decision(status, reason)));
export const reviewCorrection = (id: string, status: Verdict, reason = "") =>
  apiJson<unknown>(`/timeclock/corrections/${q(id)}/review`, json("PATCH", decision(status, reason)));

export interface ClockCorrection {
  clock_in: string;
  clock_out?: string;
  reason: string;
}
export const correctEntry = (id: string, correction: ClockCorrection) =>
  apiJson<unknown>(`/timeclock/${q(id)}/correct`, json("PATCH", correction));

// The records that shared reads answer with, each made by one normaliser from the service's
// answer: pages get typed records and never cast what the service sent.
import { unwrapList } from "../api/unwrapList";

type Raw = Record<string, unknown>;

const isRecord = (value: unknown): value is Raw => typeof value === "object" && value !== null && !Array.isArray(value);
const text = (value: unknown): string | undefined => (typeof value === "string" ? value : undefined);
const nullableText = (value: unknown): string | null | undefined => (value === null ? null : text(value));
const count = (value: unknown): number | undefined =>
  typeof value === "number" && Number.isFinite(value) ? value : undefined;
const nullableCount = (value: unknown): number | null | undefined => (value === null ? null : count(value));
const flag = (value: unknown): boolean | undefined => (typeof value === "boolean" ? value : undefined);
const id = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");

/** An answer that should be one object, or an empty one when it is not. */
export const asRecord = (answer: unknown): Raw => (isRecord(answer) ? answer : {});

/** Every element of a list answer that is an object; `members` name the wrapper's list fields. */
export function recordsOf(answer: unknown, members?: readonly string[]): Raw[] {
  return unwrapList<unknown>(answer, members).filter(isRecord);
}

export interface StaffRef {
  id: string;
  display_name?: string;
}

export interface StaffMember {
  id: string;
  display_name?: string;
  first_name?: string;
  last_name?: string;
  is_active?: boolean;
  employment_type?: string | null;
  role?: string;
  weekly_hours?: number | null;
  arbeitsbereich?: string | null;
}

export function normaliseStaffMember(raw: Raw): StaffMember {
  return {
    id: id(raw.id),
    display_name: text(raw.display_name),
    first_name: text(raw.first_name),
    last_name: text(raw.last_name),
    is_active: flag(raw.is_active),
    employment_type: nullableText(raw.employment_type),
    role: text(raw.role),
    weekly_hours: nullableCount(raw.weekly_hours),
    arbeitsbereich: nullableText(raw.arbeitsbereich),
  };
}

/** A shift; `start`/`end` are the venue's wall-clock date-times, `start_time`/`end_time` "HH:MM". */
export interface Shift {
  id: string;
  date?: string;
  start_time?: string | null;
  end_time?: string | null;
  start?: string | null;
  end?: string | null;
  status?: string;
  arbeitsbereich?: string | null;
  shift_type?: string | null;
  assigned_staff?: StaffRef[];
  required_count?: number;
  filled_count?: number;
  staff_id?: string | null;
  staff_display_name?: string | null;
  staff_name?: string | null;
  version?: number;
  notes?: string | null;
  break_minutes?: number;
  /** A published shift edited since: staff see it as it is now, marked, until it is published again. */
  changed_since_publish?: boolean;
}

export function normaliseShift(raw: Raw): Shift {
  return {
    id: id(raw.id),
    date: text(raw.date) ?? text(raw.shift_date),
    start_time: nullableText(raw.start_time),
    end_time: nullableText(raw.end_time),
    start: nullableText(raw.start),
    end: nullableText(raw.end),
    status: text(raw.status),
    arbeitsbereich: nullableText(raw.arbeitsbereich),
    shift_type: nullableText(raw.shift_type),
    assigned_staff: Array.isArray(raw.assigned_staff)
      ? raw.assigned_staff.filter(isRecord).map((a) => ({ id: id(a.id), display_name: text(a.display_name) }))
      : undefined,
    required_count: count(raw.required_count),
    filled_count: count(raw.filled_count),
    staff_id: nullableText(raw.staff_id),
    staff_display_name: nullableText(raw.staff_display_name),
    staff_name: nullableText(raw.staff_name),
    version: count(raw.version),
    notes: nullableText(raw.notes),
    break_minutes: count(raw.break_minutes),
    changed_since_publish: flag(raw.changed_since_publish),
  };
}

/** An absence over whole days; the type is there only for the roles allowed to see it. */
export interface Absence {
  id: string;
  staff_id?: string | null;
  staff_name?: string;
  absence_type?: string;
  start_date?: string;
  end_date?: string;
  notes?: string | null;
  status?: string;
  total_days?: number;
}

export function normaliseAbsence(raw: Raw): Absence {
  return {
    id: id(raw.id),
    staff_id: nullableText(raw.staff_id),
    staff_name: text(raw.staff_name),
    absence_type: text(raw.absence_type) ?? text(raw.type),
    start_date: text(raw.start_date) ?? text(raw.date_from),
    end_date: text(raw.end_date) ?? text(raw.date_to),
    notes: nullableText(raw.notes),
    status: text(raw.status),
    total_days: count(raw.total_days) ?? count(raw.days),
  };
}

/** A person's wish to give a shift away ("release") or take one over ("claim"). */
export interface CoverageRequest {
  id: string;
  status?: string;
  request_type?: string;
  requester_name?: string;
  /** Who takes the shift over when a release is approved; none means it becomes open. */
  claimant_name?: string | null;
  shift_date?: string;
  shift_type?: string;
  start_time?: string;
  end_time?: string;
  reason?: string | null;
}

export function normaliseCoverageRequest(raw: Raw): CoverageRequest {
  return {
    id: id(raw.id),
    status: text(raw.status),
    request_type: text(raw.request_type),
    requester_name: text(raw.requester_name),
    claimant_name: nullableText(raw.claimant_name),
    shift_date: text(raw.shift_date),
    shift_type: text(raw.shift_type),
    start_time: text(raw.start_time),
    end_time: text(raw.end_time),
    reason: nullableText(raw.reason),
  };
}

/** Who could take a shift: entries by `id` or `staff_id`, names by `display_name` or `name`. */
export interface AvailableStaff {
  id: string;
  name: string;
  is_available: boolean;
  reason?: string;
}

export function normaliseAvailableStaff(raw: Raw): AvailableStaff {
  return {
    id: id(raw.id ?? raw.staff_id),
    name: text(raw.display_name) ?? text(raw.name) ?? "",
    // Available unless the service says otherwise.
    is_available: raw.is_available !== false,
    reason: text(raw.reason),
  };
}

export interface NotificationRecord {
  id: string;
  type?: string;
  title?: string;
  message?: string;
  created_at?: string;
  is_read?: boolean;
  action_url?: string;
}

export function normaliseNotification(raw: Raw): NotificationRecord {
  return {
    id: id(raw.id),
    type: text(raw.type),
    title: text(raw.title),
    message: text(raw.message),
    created_at: text(raw.created_at),
    is_read: flag(raw.is_read),
    action_url: text(raw.action_url),
  };
}

export interface VenueRecord {
  id: string;
  venue_name?: string;
  venue_code?: string;
  /** The zone name the venue keeps its wall clock in ("Europe/Berlin"). */
  timezone?: string;
}

export function normaliseVenue(raw: Raw): VenueRecord {
  return {
    id: id(raw.id),
    venue_name: text(raw.venue_name) ?? text(raw.name),
    venue_code: text(raw.venue_code),
    timezone: text(raw.timezone),
  };
}

/** One of the venue's work areas; shifts name their area by `label`. */
export interface WorkArea {
  id: string;
  label: string;
  icon?: string;
}

export function normaliseWorkArea(raw: Raw): WorkArea {
  return { id: id(raw.id), label: text(raw.label) ?? id(raw.id), icon: text(raw.icon) };
}

// The reservations family's records, each made by one normaliser from the service's answer,
// and the vocabularies (status, source) that every reservation screen shows alike.
import type { MessageKey } from "../../core/i18n/keys";
import { asRecord, recordsOf } from "../../core/data/records";

type Raw = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const optionalText = (value: unknown): string | undefined =>
  typeof value === "string" && value !== "" ? value : undefined;
const whole = (value: unknown, fallback = 0): number =>
  typeof value === "number" && Number.isFinite(value) ? Math.round(value) : fallback;
const id = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");

export type ReservationStatus = "pending" | "confirmed" | "rejected" | "cancelled" | "deleted";
export type ReservationSource = "widget" | "staff" | "whatsapp" | "phone" | (string & {});

export interface Reservation {
  id: string;
  /** The venue's wall clock, "yyyy-MM-ddTHH:mm:ss" without a zone. */
  starts_at: string;
  duration_minutes: number;
  party_size: number;
  /** Any value the service sends; an unknown one is shown as deleted. */
  status: string;
  guest_name: string;
  guest_phone?: string;
  guest_email?: string;
  area_id?: string;
  /** Empty: the service assigns a table. */
  table_id?: string;
  source: ReservationSource;
  notes?: string;
}

export interface ReservationList {
  reservations: Reservation[];
  total: number;
}

export function normaliseReservation(raw: Raw): Reservation {
  return {
    id: id(raw.id),
    starts_at: text(raw.starts_at),
    duration_minutes: whole(raw.duration_minutes),
    party_size: whole(raw.party_size),
    status: text(raw.status),
    guest_name: text(raw.guest_name),
    guest_phone: optionalText(raw.guest_phone),
    guest_email: optionalText(raw.guest_email),
    area_id: optionalText(raw.area_id),
    table_id: optionalText(raw.table_id),
    source: text(raw.source),
    notes: optionalText(raw.notes),
  };
}

export function normaliseReservationList(answer: unknown): ReservationList {
  const reservations = recordsOf(answer, ["reservations"]).map(normaliseReservation);
  return { reservations, total: whole(asRecord(answer).total, reservations.length) };
}

export type DayStatus = "ruhetag" | "gesperrt" | "open";

export interface StripDay {
  date: string;
  day_abbr: string;
  is_today: boolean;
  /** Anything but a rest day or a lock counts as open. */
  day_status: DayStatus;
  guest_count: number;
}

export interface TodaysStats {
  reservation_count: number;
  guest_count: number;
  stammkunden_count: number;
  pending_count: number;
}

export interface ReservationDashboard {
  weekly_strip: StripDay[];
  todays_stats?: TodaysStats;
}

const dayStatus = (value: unknown): DayStatus => (value === "ruhetag" || value === "gesperrt" ? value : "open");

export function normaliseDashboard(answer: unknown): ReservationDashboard {
  const raw = asRecord(answer);
  const stats = raw.todays_stats;
  const counts = asRecord(stats);
  return {
    weekly_strip: recordsOf(raw.weekly_strip).map((day) => ({
      date: text(day.date),
      day_abbr: text(day.day_abbr),
      is_today: day.is_today === true,
      day_status: dayStatus(day.day_status),
      guest_count: whole(day.guest_count),
    })),
    todays_stats:
      stats && typeof stats === "object"
        ? {
            reservation_count: whole(counts.reservation_count),
            guest_count: whole(counts.guest_count),
            stammkunden_count: whole(counts.stammkunden_count),
            pending_count: whole(counts.pending_count),
          }
        : undefined,
  };
}

/** A hit of the contact search: what the new-reservation dialog copies and shows. */
export interface ContactHit {
  id: string;
  first_name: string;
  last_name: string;
  phone: string;
  email: string;
  tags: string[];
  email_opt_in: boolean;
  /** Absent when the service does not count visits; then neither badge shows. */
  visit_count?: number;
}

export function normaliseContactHits(answer: unknown): ContactHit[] {
  return recordsOf(answer, ["contacts"]).map((raw) => ({
    id: id(raw.id),
    first_name: text(raw.first_name),
    last_name: text(raw.last_name),
    phone: text(raw.phone),
    email: text(raw.email),
    tags: Array.isArray(raw.tags) ? raw.tags.filter((tag): tag is string => typeof tag === "string") : [],
    email_opt_in: raw.email_opt_in === true,
    visit_count: typeof raw.visit_count === "number" ? whole(raw.visit_count) : undefined,
  }));
}

// Status: label and looks. Cancelled and deleted are struck through; pending also marks its row.
export interface StatusLook {
  label: MessageKey;
  className: string;
}

const statusLooks: Record<ReservationStatus, StatusLook> = {
  confirmed: { label: "reservations.status.confirmed", className: "text-[#4CAF80]" },
  pending: { label: "reservations.status.pending", className: "text-[#F5A623]" },
  rejected: { label: "reservations.status.rejected", className: "text-red-700" },
  cancelled: { label: "reservations.status.cancelled", className: "text-[#89716f] line-through" },
  deleted: { label: "reservations.status.deleted", className: "text-[var(--text-muted)] line-through" },
};

export function statusLook(status: string): StatusLook {
  return Object.hasOwn(statusLooks, status) ? statusLooks[status as ReservationStatus] : statusLooks.deleted;
}

/** Reservations in these states are drawn faded and offer no further action. */
export const isClosedStatus = (status: string): boolean => status === "cancelled" || status === "deleted";

const sourceNames: Record<string, MessageKey> = {
  widget: "guestDetail.sourceWidget",
  staff: "guestDetail.sourceStaff",
  whatsapp: "guestDetail.sourceWhatsapp",
  phone: "guestDetail.sourcePhone",
};

/** The detail panel's name of a source; an unknown source shows as the service sent it. */
export function sourceName(source: string): { key: MessageKey } | { raw: string } {
  return Object.hasOwn(sourceNames, source) ? { key: sourceNames[source] as MessageKey } : { raw: source };
}

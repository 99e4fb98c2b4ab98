// The telephone booking form: its values, what is missing before sending, and the request.
import type { NewReservation } from "../api";
import type { ContactHit } from "../records";

export interface BookingForm {
  salutation: string;
  first_name: string;
  last_name: string;
  phone: string;
  email: string;
  tags: string[];
  email_opt_in: boolean;
  /** "yyyy-MM-dd". */
  date: string;
  /** "HH:mm", one of `bookingTimes`. */
  time: string;
  duration_minutes: number;
  party_size: number;
  area_id: string | null;
  notes: string;
}

/** The evening's half hours, 18:00 to 23:30. */
export const bookingTimes = Array.from(
  { length: 12 },
  (_, i) => `${String(18 + Math.floor(i / 2)).padStart(2, "0")}:${i % 2 ? "30" : "00"}`,
);
export const bookingDurations = [30, 45, 60, 90, 120, 150, 180] as const;
export const quickPartySizes = [2, 4, 6, 8, 10, 12, 14] as const;
export const fixedTags = ["Stammgast", "NO SHOW", "VIP"] as const;
export const salutations = ["Herr", "Frau", "Divers", "ohne"] as const;

export function emptyBookingForm(date: string): BookingForm {
  return {
    salutation: "",
    first_name: "",
    last_name: "",
    phone: "",
    email: "",
    tags: [],
    email_opt_in: true,
    date,
    time: "19:00",
    duration_minutes: 90,
    party_size: 2,
    area_id: null,
    notes: "",
  };
}

/** After a booking: the guest's details are cleared; day, time and salutation stay for the next call. */
export const formAfterBooking = (form: BookingForm): BookingForm => ({
  ...emptyBookingForm(form.date),
  time: form.time,
  salutation: form.salutation,
});

/** A found contact's details copied into the form. */
export const formWithContact = (form: BookingForm, hit: ContactHit): BookingForm => ({
  ...form,
  first_name: hit.first_name,
  last_name: hit.last_name,
  phone: hit.phone,
  email: hit.email,
  tags: [...hit.tags],
  email_opt_in: hit.email_opt_in,
});

/** Adds a tag once (trimmed, never empty); removes it when `present` is false. */
export function withTag(tags: readonly string[], tag: string, present = true): string[] {
  const text = tag.trim();
  if (!present) return tags.filter((t) => t !== text);
  return !text || tags.includes(text) ? [...tags] : [...tags, text];
}

export type RequiredField = "first_name" | "last_name" | "phone" | "area_id";

/** What stops sending: the names, the telephone and the area. */
export function missingFields(form: BookingForm): Set<RequiredField> {
  const missing = new Set<RequiredField>();
  if (!form.first_name.trim()) missing.add("first_name");
  if (!form.last_name.trim()) missing.add("last_name");
  if (!form.phone.trim()) missing.add("phone");
  if (!form.area_id) missing.add("area_id");
  return missing;
}

export const atLeastOne = (size: number): number => Math.max(1, Math.round(size) || 1);

export function bookingRequest(form: BookingForm): NewReservation {
  const email = form.email.trim();
  const notes = form.notes.trim();
  return {
    first_name: form.first_name.trim(),
    last_name: form.last_name.trim(),
    phone: form.phone.trim(),
    ...(email ? { email } : {}),
    area_id: form.area_id ?? "",
    starts_at: `${form.date}T${form.time}:00`,
    duration_minutes: form.duration_minutes,
    party_size: atLeastOne(form.party_size),
    ...(notes ? { notes } : {}),
    ...(form.salutation && form.salutation !== "ohne" ? { salutation: form.salutation } : {}),
    tags: form.tags,
    email_opt_in: form.email_opt_in,
  };
}

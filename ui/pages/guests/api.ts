// The reservations family's requests (areas and tables live in areasApi.ts). Signed-in requests
// go through the core client, so a 401 here ends the session exactly as in every other family.
import { apiBase } from "../../core/api/base";
import { apiBlob, apiJson, type ApiRequestInit } from "../../core/api/client";
import { messageFromBody } from "../../core/api/ApiError";
import { apiFetch } from "../../core/api/transport";
import {
  normaliseContactHits,
  normaliseDashboard,
  normaliseReservation,
  normaliseReservationList,
  type ContactHit,
  type DayStatus,
  type Reservation,
  type ReservationDashboard,
  type ReservationList,
} from "./records";

const q = encodeURIComponent;
const res = (method: string, body?: unknown): ApiRequestInit => ({
  family: "res",
  method,
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
});
const read = (path: string) => apiJson<unknown>(path, res("GET"));

/** A query string from the given fields, leaving out the absent and empty ones; every value encoded. */
export function queryString(fields: Record<string, string | number | boolean | undefined | null>): string {
  const parts = Object.entries(fields)
    .filter(([, value]) => value !== undefined && value !== null && value !== "")
    .map(([name, value]) => `${q(name)}=${q(String(value))}`);
  return parts.length ? `?${parts.join("&")}` : "";
}

export const getDashboard = (): Promise<ReservationDashboard> => read("/dashboard").then(normaliseDashboard);

export interface ReservationQuery {
  date?: string;
  area_id?: string;
  status?: string;
  date_from?: string;
  date_to?: string;
}

export const getReservations = (query: ReservationQuery): Promise<ReservationList> =>
  read(`/reservations${queryString({ ...query })}`).then(normaliseReservationList);

export const getReservation = (id: string): Promise<Reservation> =>
  read(`/reservations/${q(id)}`).then((raw) => normaliseReservation(raw as Record<string, unknown>));

/** A booking taken by telephone or in person; the service picks the table and decides on capacity. */
export interface NewReservation {
  first_name: string;
  last_name: string;
  phone: string;
  email?: string;
  area_id: string;
  /** "yyyy-MM-ddTHH:mm:00", the venue's wall clock. */
  starts_at: string;
  duration_minutes: number;
  party_size: number;
  notes?: string;
  /** For the guest's contact record, which the booking creates or updates. */
  salutation?: string;
  tags: string[];
  email_opt_in: boolean;
}

export const createReservation = (booking: NewReservation) =>
  apiJson<{ id: string }>("/reservations", res("POST", booking));

export const updateReservation = (id: string, change: Partial<Reservation>) =>
  apiJson<unknown>(`/reservations/${q(id)}`, res("PATCH", change)).then((raw) =>
    normaliseReservation(raw as Record<string, unknown>),
  );

export const confirmReservation = (id: string) => apiJson<unknown>(`/reservations/${q(id)}/confirm`, res("POST"));

/** The reason is kept with the reservation, so that whoever looks later knows why. */
export const rejectReservation = (id: string, reason?: string) =>
  apiJson<unknown>(`/reservations/${q(id)}/reject`, res("POST", reason ? { reason } : undefined));

export const deleteReservation = (id: string, sendCancellationEmail = false) =>
  apiJson<unknown>(`/reservations/${q(id)}`, res("DELETE", { send_cancellation_email: sendCancellationEmail }));

export const getAvailabilitySlots = (date: string, partySize: number, areaId?: string) =>
  read(`/availability/slots${queryString({ date, party_size: partySize, area_id: areaId })}`);

export const checkAvailability = (query: {
  area_id: string;
  starts_at: string;
  duration_minutes: number;
  party_size: number;
}) => read(`/availability${queryString(query)}`);

export const getContacts = (search: string, tag?: string): Promise<ContactHit[]> =>
  apiJson<unknown>(`/contacts?q=${q(search)}${tag ? `&tag=${q(tag)}` : ""}`, res("GET")).then(normaliseContactHits);

export const getContact = (id: string) => read(`/contacts/${q(id)}`);
export const createContact = (contact: Record<string, unknown>) => apiJson<unknown>("/contacts", res("POST", contact));
export const updateContact = (id: string, change: Record<string, unknown>) =>
  apiJson<unknown>(`/contacts/${q(id)}`, res("PATCH", change));
export const deleteContact = (id: string) => apiJson<unknown>(`/contacts/${q(id)}`, res("DELETE", { confirm: true }));
export const getDuplicates = (id: string) => read(`/contacts/duplicates/${q(id)}`);
export const mergeContacts = (primaryId: string, secondaryId: string) =>
  apiJson<unknown>("/contacts/merge", res("POST", { primary_id: primaryId, secondary_id: secondaryId }));
/** The spreadsheet as the service made it, with the file name it proposes; save it with `saveBlob`. */
export const exportContacts = (newsletterOnly = false) =>
  apiBlob(`/contacts/export${newsletterOnly ? "?newsletter_only=true" : ""}`, { family: "res" });

export const getOpenTimes = () => read("/open-times");

export interface DayOverride {
  status: DayStatus;
  note?: string;
}

export const setDayOverride = (date: string, override: DayOverride) =>
  apiJson<unknown>(`/open-times/overrides/${q(date)}`, res("PUT", override));
export const removeDayOverride = (date: string) => apiJson<unknown>(`/open-times/overrides/${q(date)}`, res("DELETE"));

export const getWebForms = () => read("/web-forms");
export const getWebForm = (id: string) => read(`/web-forms/${q(id)}`);
export const updateWebForm = (id: string, change: Record<string, unknown>) =>
  apiJson<unknown>(`/web-forms/${q(id)}`, res("PATCH", change));

// The public booking pages work without sign-in: no token is sent, and a refusal ends no session.

async function publicJson<T>(path: string, init: RequestInit = {}): Promise<T> {
  const response = await apiFetch(`${apiBase("res")}${path}`, {
    ...init,
    headers: init.body === undefined ? undefined : { "Content-Type": "application/json" },
  });
  if (response.status === 429 && path === "/public/book") throw new Error("RATE_LIMIT");
  const body: unknown = await response.json().catch(() => ({}));
  if (!response.ok) throw new Error(messageFromBody(body, response.status));
  return body as T;
}

const post = (body: unknown): RequestInit => ({ method: "POST", body: JSON.stringify(body) });

export const getPublicVenue = (slug: string) => publicJson<unknown>(`/public/venue/${q(slug)}`);
export const getPublicSlots = (slug: string, date: string, partySize: number) =>
  publicJson<unknown>(`/public/slots${queryString({ slug, date, party_size: partySize })}`);
export const publicBook = (booking: Record<string, unknown>) => publicJson<unknown>("/public/book", post(booking));
export const getPublicWebForm = (formId: string) => publicJson<unknown>(`/web-forms/${q(formId)}`);
export const getFormSlots = (formId: string, date: string, partySize: number) =>
  publicJson<unknown>(`/availability/slots${queryString({ form_id: formId, date, party_size: partySize })}`);
export const bookWithForm = (formId: string, booking: Record<string, unknown>) =>
  publicJson<unknown>(`/web-forms/${q(formId)}/bookings`, post(booking));

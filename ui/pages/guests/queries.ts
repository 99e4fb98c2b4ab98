// The reservations family's query keys and hooks. Keys live here; every change declares once
// which lists it makes stale. Other guest screens share the prefixes, so a change anywhere
// refreshes every list that shows reservations.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  confirmReservation,
  createReservation,
  deleteReservation,
  getContacts,
  getDashboard,
  getReservations,
  rejectReservation,
  setDayOverride,
  type DayOverride,
  type NewReservation,
} from "./api";

export const guestKeys = {
  dashboard: ["res-dashboard"] as const,
  reservations: ["res-reservations"] as const,
  day: (date: string, areaId: string | null, status: string) =>
    ["res-reservations", date, areaId ?? "", status] as const,
  month: (first: string, last: string) => ["res-month", first, last] as const,
  contactSearch: (text: string) => ["res-contact-search", text] as const,
};

/** Reservations arrive from the online form at any time, so an open day reads itself again. */
export const useReservationsDay = (date: string, areaId: string | null, status: string) =>
  useQuery({
    queryKey: guestKeys.day(date, areaId, status),
    queryFn: () => getReservations({ date, area_id: areaId ?? undefined, status: status || undefined }),
    refetchInterval: 30_000,
    staleTime: 10_000,
    ...sharedRetry,
  });

export const useReservationDashboard = () =>
  useQuery({
    queryKey: guestKeys.dashboard,
    queryFn: getDashboard,
    refetchInterval: 60_000,
    staleTime: 30_000,
    ...sharedRetry,
  });

export const useReservationsMonth = (first: string, last: string, enabled: boolean) =>
  useQuery({
    queryKey: guestKeys.month(first, last),
    queryFn: () => getReservations({ date_from: first, date_to: last }),
    staleTime: 60_000,
    enabled,
  });

export const useContactSearch = (text: string) =>
  useQuery({
    queryKey: guestKeys.contactSearch(text),
    queryFn: () => getContacts(text),
    enabled: text.length >= 2,
  });

// A status change shows in the day's list, the month's counts, today's figures and the floor plan.
const afterStatusChange = [
  guestKeys.reservations,
  guestKeys.dashboard,
  ["res-month"],
  ["res-reservations-today"],
] as const;

export const useConfirmReservation = () =>
  useApiMutation({ mutationFn: confirmReservation, invalidates: afterStatusChange });

export const useRejectReservation = () =>
  useApiMutation({
    mutationFn: ({ id, reason }: { id: string; reason?: string }) => rejectReservation(id, reason),
    invalidates: afterStatusChange,
  });

export const useCancelReservation = () =>
  useApiMutation({ mutationFn: (id: string) => deleteReservation(id, false), invalidates: afterStatusChange });

export const useCreateReservation = () =>
  useApiMutation({
    mutationFn: (booking: NewReservation) => createReservation(booking),
    invalidates: afterStatusChange,
  });

export const useSetDayOverride = () =>
  useApiMutation({
    mutationFn: ({ date, override }: { date: string; override: DayOverride }) => setDayOverride(date, override),
    invalidates: [guestKeys.dashboard],
  });

// The daily till's keys and hooks; every change reloads every till read.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../../core/api/retry";
import { useApiMutation } from "../../../core/data/useApiMutation";
import {
  bookCashEntry,
  bookExtraCost,
  closeDay,
  fetchCurrentDay,
  fetchDayByDate,
  fetchSummary,
  openDay,
} from "./tillApi";
import type { Booking } from "./tillForm";

export const tillKeys = {
  all: ["tk"] as const,
  current: ["tk", "business-day", "current"] as const,
  byDate: (day: string) => ["tk", "business-day", "by-date", day] as const,
  summary: (id: string) => ["tk", "summary", id] as const,
};

export const useCurrentDay = () => useQuery({ queryKey: tillKeys.current, queryFn: fetchCurrentDay, ...sharedRetry });
export const useDayByDate = (day: string | undefined) =>
  useQuery({
    queryKey: tillKeys.byDate(day ?? ""),
    queryFn: () => fetchDayByDate(day ?? ""),
    enabled: Boolean(day),
    ...sharedRetry,
  });
export const useDaySummary = (id: string | undefined) =>
  useQuery({
    queryKey: tillKeys.summary(id ?? ""),
    queryFn: () => fetchSummary(id ?? ""),
    enabled: Boolean(id),
    ...sharedRetry,
  });

const tillWrite = { invalidates: [tillKeys.all] };
export const useOpenDay = () => useApiMutation({ mutationFn: openDay, ...tillWrite });
export const useBook = () =>
  useApiMutation({
    mutationFn: (booking: Booking) =>
      booking.kind === "cash" ? bookCashEntry(booking.body) : bookExtraCost(booking.body),
    ...tillWrite,
  });
export const useCloseDay = () =>
  useApiMutation({
    mutationFn: ({ id, counted }: { id: string; counted: number | null }) => closeDay(id, counted),
    ...tillWrite,
  });

// The insight reads and writes. The forecast, the latest plan and the pulse summary are the
// reads other screens reuse; they report a failure at once, without retries.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  approvePlan,
  fetchActiveClock,
  fetchAreaNames,
  fetchDemandForecast,
  fetchLatestPlan,
  fetchNoShows,
  fetchPulse,
  fetchRevenuePeriods,
  fetchTodayReservations,
  generatePlan,
} from "./api";

export const insightKeys = {
  predictions: (days: number) => ["ooda", "predictions", "demand", days] as const,
  scheduler: ["ooda", "scheduler"] as const,
  latestPlan: ["ooda", "scheduler", "latest"] as const,
  pulse: (months: number) => ["pulse", "analytics", months] as const,
  activeClock: ["timeclock", "active"] as const,
  noShows: ["timeclock", "no-shows"] as const,
  revenuePeriods: ["revenue-periods"] as const,
  // Under the reservations family's prefixes, so a booking made elsewhere refreshes these too.
  reservationsToday: (day: string) => ["res-reservations", "today", day] as const,
  areaNames: ["res-areas", "names"] as const,
};

const minute = 60_000;
const noRetry = { retry: false } as const;

export const useOodaPredictions = (days = 7) =>
  useQuery({
    queryKey: insightKeys.predictions(days),
    queryFn: () => fetchDemandForecast(days),
    staleTime: 5 * minute,
    ...noRetry,
  });

export const useScheduler = () =>
  useQuery({ queryKey: insightKeys.latestPlan, queryFn: fetchLatestPlan, staleTime: minute, ...noRetry });

export const usePulseAnalytics = (months = 6) =>
  useQuery({ queryKey: insightKeys.pulse(months), queryFn: () => fetchPulse(months), staleTime: minute, ...noRetry });

export const useActiveClock = () =>
  useQuery({ queryKey: insightKeys.activeClock, queryFn: fetchActiveClock, refetchInterval: 30_000, ...noRetry });

export const useNoShows = () =>
  useQuery({ queryKey: insightKeys.noShows, queryFn: fetchNoShows, refetchInterval: minute, ...noRetry });

/** A 403 (a role without revenue rights) or 404 is final; the shared policy retries only transient failures. */
export const useRevenuePeriods = () =>
  useQuery({
    queryKey: insightKeys.revenuePeriods,
    queryFn: fetchRevenuePeriods,
    staleTime: 5 * minute,
    ...sharedRetry,
  });

export const useTodayReservations = (day: string) =>
  useQuery({
    queryKey: insightKeys.reservationsToday(day),
    queryFn: () => fetchTodayReservations(day),
    staleTime: 2 * minute,
    ...sharedRetry,
  });

export const useAreaNames = () =>
  useQuery({ queryKey: insightKeys.areaNames, queryFn: fetchAreaNames, staleTime: 5 * minute, ...sharedRetry });

// Approving turns the plan's days into draft shifts of the shift plan, so its weeks reload too.
export const useGeneratePlan = () => useApiMutation({ mutationFn: generatePlan, invalidates: [insightKeys.scheduler] });
export const useApprovePlan = () =>
  useApiMutation({ mutationFn: approvePlan, invalidates: [insightKeys.scheduler, ["shifts"]] });

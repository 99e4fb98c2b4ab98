// One request per insight endpoint. The start page's reservation tiles read the reservations
// family through the same core client, so a 401 there ends the session like every other read.
import { ApiError } from "../../core/api/ApiError";
import { apiJson } from "../../core/api/client";
import {
  normaliseActiveClock,
  normaliseAreaNames,
  normaliseForecast,
  normaliseNoShows,
  normalisePlan,
  normalisePulse,
  normaliseRevenuePeriods,
  normaliseTodayReservations,
} from "./records";

const q = encodeURIComponent;

export const fetchDemandForecast = (days: number) =>
  apiJson<unknown>(`/ooda/predictions/demand?days=${days}`).then(normaliseForecast);

/** A venue without any plan yet answers 404: that is "no plan", not a failure. */
export const fetchLatestPlan = () =>
  apiJson<unknown>("/ooda/scheduler/latest").then(normalisePlan, (error: unknown) => {
    if (error instanceof ApiError && error.status === 404) return null;
    throw error;
  });

export const generatePlan = () => apiJson<unknown>("/ooda/scheduler/generate", { method: "POST" });
export const approvePlan = (id: string) => apiJson<unknown>(`/ooda/scheduler/${q(id)}/approve`, { method: "PATCH" });

export const fetchActiveClock = () => apiJson<unknown>("/timeclock/active").then(normaliseActiveClock);
export const fetchNoShows = () => apiJson<unknown>("/timeclock/no-shows").then(normaliseNoShows);
export const fetchRevenuePeriods = () => apiJson<unknown>("/analytics/revenue-periods").then(normaliseRevenuePeriods);
export const fetchPulse = (months: number) =>
  apiJson<unknown>(`/pulse/analytics?months=${months}`).then(normalisePulse);

export const fetchTodayReservations = (day: string) =>
  apiJson<unknown>(`/reservations?date=${q(day)}&status=confirmed`, { family: "res" }).then(normaliseTodayReservations);
export const fetchAreaNames = () => apiJson<unknown>("/areas", { family: "res" }).then(normaliseAreaNames);

import { ApiError, isNetworkFailure } from "./ApiError";

const transientStatuses = new Set([408, 429]);

/** Whether to try again: at most two retries, only for transient answers and the browser's network failures. */
export function shouldRetry(failureCount: number, error: unknown): boolean {
  if (failureCount >= 2) return false;
  if (error instanceof ApiError) return transientStatuses.has(error.status) || error.status >= 500;
  return isNetworkFailure(error);
}

/** 500 ms before the first retry, doubling, never more than 4 s. */
export function retryDelay(failureCount: number): number {
  return Math.min(500 * 2 ** failureCount, 4000);
}

export const sharedRetry = { retry: shouldRetry, retryDelay } as const;

import { ApiError } from "../api/ApiError";
import { errorToMessage } from "../api/errorMessage";
import type { TFunction } from "../i18n/keys";

/**
 * Why the service refused a change, in its own words when it gave some (a refused assignment
 * says who cannot work and why, also on a 409), else the shared wording for access and the
 * caller's fallback.
 */
export function refusalMessage(error: unknown, fallback: string, t: TFunction): string {
  if (error instanceof ApiError && error.status !== 403 && error.message && !/^Fehler \d+$/.test(error.message)) {
    return error.message;
  }
  return errorToMessage(error, fallback, t) ?? fallback;
}

import { ApiError } from "../../core/api/ApiError";
import { errorToMessage } from "../../core/api/errorMessage";
import type { TFunction } from "../../core/i18n/keys";

/**
 * The service's own reason when it gave one (a refused assignment says who cannot work and
 * why, also on a 409), else the shared wording for access and the caller's fallback.
 */
export function refusalMessage(error: unknown, fallback: string, t: TFunction): string {
  if (error instanceof ApiError && error.status !== 403 && error.message && !/^Fehler \d+$/.test(error.message)) {
    return error.message;
  }
  return errorToMessage(error, fallback, t) ?? fallback;
}

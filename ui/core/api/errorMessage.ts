import { ApiError } from "./ApiError";
import type { TFunction } from "../i18n/keys";
import { germanText } from "../i18n/store";

const placeholderMessage = /^Fehler \d+$/;

/**
 * Phrases any caught error for the user: access and conflict in our words, the service's own
 * words where it gave some, "not yet available" for a 404, else the caller's fallback.
 */
export function errorToMessage(
  error: unknown,
  fallback?: string,
  translate: TFunction = germanText,
): string | undefined {
  if (error === null || error === undefined) return undefined;
  if (error instanceof ApiError) {
    if (error.status === 403) return translate("api.forbidden");
    if (error.status === 409) return translate("api.conflict");
    if (error.message && !placeholderMessage.test(error.message)) return error.message;
    if (error.status === 404) return translate("api.notImplemented");
  }
  return fallback;
}

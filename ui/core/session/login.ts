import { ApiError } from "../api/ApiError";
import { apiJson } from "../api/client";
import type { MessageKey, TFunction } from "../i18n/keys";
import { AuthError, type LoginAnswer } from "./types";

const messageByStatus: Record<number, MessageKey> = {
  401: "auth.errorInvalidCredentials",
  403: "auth.errorDeactivated",
  409: "auth.errorVenueConfigMismatch",
  429: "auth.errorTooManyAttempts",
};

export function normaliseVenueCode(code: string): string {
  return code.trim().toUpperCase();
}

/** Signs in; every failure becomes an AuthError with a message for the sign-in page. */
export async function requestLogin(
  venueCode: string,
  pin: string,
  staffId: string | undefined,
  t: TFunction,
): Promise<LoginAnswer & { venueCode: string }> {
  const code = normaliseVenueCode(venueCode);
  if (!code) throw new AuthError(400, t("auth.errorVenueCodeRequired"));
  const body: Record<string, string> = { venue_code: code, pin };
  if (staffId) body.staff_id = staffId;
  try {
    const answer = await apiJson<LoginAnswer>("/auth/login", { method: "POST", body: JSON.stringify(body) });
    return { ...answer, venueCode: code };
  } catch (error) {
    if (error instanceof ApiError) {
      const message = t(messageByStatus[error.status] ?? "auth.errorLoginFailed");
      throw new AuthError(error.status, message, error.status === 429 ? error.retryAfter : undefined);
    }
    throw new AuthError(0, t("auth.errorConnectionFailed"));
  }
}

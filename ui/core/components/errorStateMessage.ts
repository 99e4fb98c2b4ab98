import { ApiError, isNetworkFailure } from "../api/ApiError";
import type { MessageKey } from "../i18n/keys";

export interface ErrorStateMessage {
  key: MessageKey;
  status: string;
  offline: boolean;
}

/** Which text an error state shows: a load failure is always told apart from an empty list. */
export function errorStateMessage(error: unknown, online: boolean = navigator.onLine): ErrorStateMessage {
  const status = error instanceof ApiError ? String(error.status) : "";
  if (error instanceof ApiError) {
    if (error.status === 401 || error.status === 403) return { key: "state.errorAccess", status, offline: false };
    if (error.status === 404) return { key: "state.errorNotFound", status, offline: false };
    if (error.status >= 500) return { key: "state.errorServer", status, offline: false };
    return { key: "state.errorGeneric", status, offline: false };
  }
  if (isNetworkFailure(error) || !online) return { key: "state.errorOffline", status, offline: true };
  return { key: "state.errorGeneric", status, offline: false };
}

import { readStored, removeStored, writeStored, StorageKeys } from "../storage";
import { tokenExpired } from "./token";
import type { StaffSession } from "./types";

export interface SessionState {
  token: string | null;
  staff: StaffSession | null;
  venueCode: string | null;
}

const signedOut: SessionState = { token: null, staff: null, venueCode: null };

/** The session found at start: an expired token is removed (the venue code stays stored, unoffered). */
export function readStartupSession(nowMs: number = Date.now()): SessionState {
  try {
    const token = localStorage.getItem(StorageKeys.token);
    if (token && tokenExpired(token, nowMs)) {
      clearStoredSession();
      return signedOut;
    }
    const staffJson = localStorage.getItem(StorageKeys.staff);
    const staff = staffJson ? (JSON.parse(staffJson) as StaffSession) : null;
    return { token, staff, venueCode: localStorage.getItem(StorageKeys.venueCode) };
  } catch {
    return signedOut;
  }
}

export function clearStoredSession(): void {
  removeStored(StorageKeys.token);
  removeStored(StorageKeys.staff);
}

export function storeSession(token: string, staff: StaffSession, venueCode: string): void {
  clearStoredSession();
  writeStored(StorageKeys.token, token);
  writeStored(StorageKeys.staff, JSON.stringify(staff));
  writeStored(StorageKeys.venueCode, venueCode);
}

export function storedVenueCode(): string {
  return readStored(StorageKeys.venueCode) ?? "";
}

import { removeStored, StorageKeys } from "../storage";

export const SESSION_EXPIRED_EVENT = "qlt:session-expired";
const BROADCAST_WINDOW_MS = 2000;

let lastBroadcast = 0;

/**
 * The one way every API family ends a session on a 401: the stored session is cleared every
 * time, but a burst of failing requests broadcasts a single event.
 */
export function expireSession(now: number = Date.now()): void {
  removeStored(StorageKeys.token);
  removeStored(StorageKeys.staff);
  if (now - lastBroadcast > BROADCAST_WINDOW_MS) {
    lastBroadcast = now;
    window.dispatchEvent(new Event(SESSION_EXPIRED_EVENT));
  }
}

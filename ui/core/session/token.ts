/**
 * Whether a stored access token has expired, read from its payload's `exp` (seconds). A token
 * without `exp` is kept; one that cannot be read at all counts as expired.
 */
export function tokenExpired(token: string, nowMs: number = Date.now()): boolean {
  const parts = token.split(".");
  if (parts.length < 2) return true;
  try {
    const base64 = (parts[1] ?? "").replace(/-/g, "+").replace(/_/g, "/");
    const padded = base64 + "=".repeat((4 - (base64.length % 4)) % 4);
    const payload: unknown = JSON.parse(atob(padded));
    if (!payload || typeof payload !== "object") return true;
    const exp = (payload as { exp?: unknown }).exp;
    if (typeof exp !== "number") return false;
    return exp * 1000 < nowMs;
  } catch {
    return true;
  }
}

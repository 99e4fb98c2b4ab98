/** The failure of a main-family request: the HTTP status (401 also for a missing token) and the text shown to the user. */
export class ApiError extends Error {
  readonly status: number;
  /** Seconds the service asked to wait before trying again (its `Retry-After`), when it said. */
  readonly retryAfter: number | undefined;
  /** The input the service refused (a 422's `detail.field`), so a form can show the reason beside it. */
  readonly field: string | undefined;

  constructor(status: number, message: string, retryAfter?: number, field?: string) {
    super(message);
    this.name = "ApiError";
    this.status = status;
    this.retryAfter = retryAfter;
    this.field = field;
  }
}

/** A `Retry-After` value in whole seconds: delay seconds or an HTTP date; absent or unreadable gives undefined. */
export function retryAfterSeconds(header: string | null, now = Date.now()): number | undefined {
  const text = header?.trim();
  if (!text) return undefined;
  if (/^\d+$/.test(text)) return Number(text);
  // An HTTP date names its weekday and month; anything else is not a wait.
  const date = /[a-z]/i.test(text) ? Date.parse(text) : NaN;
  return Number.isNaN(date) ? undefined : Math.max(0, Math.ceil((date - now) / 1000));
}

/** A failure of the browser's own transport (what a failed `fetch` raises). Host failures are plain errors. */
export function isNetworkFailure(error: unknown): boolean {
  return error instanceof TypeError;
}

export function isAbort(error: unknown): boolean {
  return error instanceof DOMException && error.name === "AbortError";
}

/** The message of a failure body: `detail` when it is text, else `detail.message`, else "Fehler {status}". */
export function messageFromBody(body: unknown, status: number): string {
  if (body && typeof body === "object" && "detail" in body) {
    const detail = (body as { detail: unknown }).detail;
    if (typeof detail === "string") return detail;
    if (detail && typeof detail === "object" && "message" in detail) {
      const message = (detail as { message: unknown }).message;
      if (typeof message === "string") return message;
    }
  }
  return `Fehler ${status}`;
}

/** The refused input a failure body names in `detail.field`, if any. */
export function fieldFromBody(body: unknown): string | undefined {
  if (!body || typeof body !== "object" || !("detail" in body)) return undefined;
  const detail = (body as { detail: unknown }).detail;
  if (!detail || typeof detail !== "object" || !("field" in detail)) return undefined;
  const field = (detail as { field: unknown }).field;
  return typeof field === "string" && field !== "" ? field : undefined;
}

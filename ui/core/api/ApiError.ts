/** The failure of a main-family request: the HTTP status (401 also for a missing token) and the text shown to the user. */
export class ApiError extends Error {
  readonly status: number;

  constructor(status: number, message: string) {
    super(message);
    this.name = "ApiError";
    this.status = status;
  }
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

import { apiBase, type ApiFamily } from "./base";
import { ApiError, fieldFromBody, messageFromBody, retryAfterSeconds } from "./ApiError";
import { expireSession } from "./sessionExpiry";
import { fileNameFromDisposition } from "./fileName";
import { apiFetch } from "./transport";
import { readStored, StorageKeys } from "../storage";

type Variant = "json" | "text" | "blob" | "upload";

const timeouts: Record<Variant, number> = { json: 10_000, text: 30_000, blob: 30_000, upload: 60_000 };

/** Request options; `family` picks the API family (default the main one), whose 401 ends the session the same way. */
export type ApiRequestInit = RequestInit & { family?: ApiFamily };

export interface BlobAnswer {
  blob: Blob;
  fileName: string | undefined;
}

function isSignInPath(path: string): boolean {
  return path.startsWith("/auth/login") || path.startsWith("/auth/register");
}

function headersFor(variant: Variant, token: string | null, callerHeaders: HeadersInit | undefined): Headers {
  const headers = new Headers();
  if (variant === "json") headers.set("Content-Type", "application/json");
  if (token) headers.set("Authorization", `Bearer ${token}`);
  new Headers(callerHeaders).forEach((value, name) => headers.set(name, value));
  return headers;
}

async function failureOf(variant: Variant, response: Response): Promise<{ message: string; field?: string }> {
  if (variant === "json") {
    let body: unknown = {};
    try {
      body = await response.json();
    } catch {
      // An unreadable failure body counts as an empty object.
    }
    return { message: messageFromBody(body, response.status), field: fieldFromBody(body) };
  }
  if (variant === "upload") return { message: await response.text() };
  return { message: `Fehler ${response.status}` };
}

/**
 * One request of the main family. The client's own time-out signal replaces any signal the
 * caller passed. The timer stops once the status has arrived, except that it also bounds
 * reading a failure body (json) and the whole file (blob).
 */
async function request<T>(
  variant: Variant,
  path: string,
  { family, ...options }: ApiRequestInit,
  read: (response: Response) => Promise<T>,
): Promise<T> {
  const token = readStored(StorageKeys.token);
  if (variant === "upload" && !token) throw new ApiError(401, "Not authenticated");

  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeouts[variant]);
  try {
    const response = await apiFetch(`${apiBase(family)}${path}`, {
      ...options,
      headers: headersFor(variant, token, options.headers),
      signal: controller.signal,
    });
    if (response.status === 401 && (variant === "upload" || !isSignInPath(path))) {
      clearTimeout(timer);
      expireSession();
      throw new ApiError(401, "Session abgelaufen");
    }
    if (!response.ok) {
      if (variant !== "json") clearTimeout(timer);
      const retryAfter = retryAfterSeconds(response.headers.get("Retry-After"));
      const { message, field } = await failureOf(variant, response);
      throw new ApiError(response.status, message, retryAfter, field);
    }
    if (variant !== "blob") clearTimeout(timer);
    return await read(response);
  } finally {
    clearTimeout(timer);
  }
}

// A 204 (a DELETE, for instance) succeeds without a body to parse.
async function readJson<T>(response: Response): Promise<T> {
  const text = await response.text();
  return (text === "" ? undefined : JSON.parse(text)) as T;
}

export function apiJson<T = unknown>(path: string, options: ApiRequestInit = {}): Promise<T> {
  return request("json", path, options, readJson<T>);
}

export function apiText(path: string, options: RequestInit = {}): Promise<string> {
  return request("text", path, options, (r) => r.text());
}

export function apiBlob(path: string, options: ApiRequestInit = {}): Promise<BlobAnswer> {
  return request("blob", path, options, async (r) => ({
    blob: await r.blob(),
    fileName: fileNameFromDisposition(r.headers.get("Content-Disposition")),
  }));
}

/** Multipart upload: the caller passes a FormData body; the transport adds the boundary. */
export function apiUpload<T = unknown>(path: string, options: RequestInit = {}): Promise<T> {
  return request("upload", path, options, (r) => r.json() as Promise<T>);
}

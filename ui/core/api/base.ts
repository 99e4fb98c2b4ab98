import { quilletHost } from "../host/bridge";

export type ApiFamily = "sv" | "res" | "tk" | "fb" | "onboarding";

function serviceOrigin(): string {
  const host = quilletHost();
  if (host) return host.serviceOrigin;
  const configured = import.meta.env.VITE_QUILLET_SERVICE_ORIGIN;
  if (configured) return configured;
  return window.location.origin;
}

// Read once, on first use rather than at import, so that modules which only prepare requests
// (the registry's prefetches) load anywhere; trailing slashes are removed.
let origin: string | undefined;

/** The base address of one API family; callers append a path that starts with "/". */
export function apiBase(family: ApiFamily = "sv"): string {
  origin ??= serviceOrigin().replace(/\/+$/, "");
  return `${origin}/api/v1/${family}`;
}

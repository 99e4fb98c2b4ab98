import { quilletHost } from "../host/bridge";

export type ApiFamily = "sv" | "res" | "tk" | "fb" | "onboarding";

function serviceOrigin(): string {
  const host = quilletHost();
  if (host) return host.serviceOrigin;
  const configured = import.meta.env.VITE_QUILLET_SERVICE_ORIGIN;
  if (configured) return configured;
  return window.location.origin;
}

// Trailing slashes are removed once, at start.
const origin = serviceOrigin().replace(/\/+$/, "");

/** The base address of one API family; callers append a path that starts with "/". */
export function apiBase(family: ApiFamily = "sv"): string {
  return `${origin}/api/v1/${family}`;
}

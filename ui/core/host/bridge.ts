// The one door to the native side when the interface runs inside the desktop host.
// The host defines `window.__QUILLET_HOST__` before any module runs; a browser never does.

export type HeaderList = [string, string][];

export interface HostHttpRequest {
  id: string;
  method: string;
  url: string;
  headers: HeaderList;
  body: string | null;
}

export interface HostHttpResponse {
  status: number;
  headers: HeaderList;
  body: string;
}

export interface HostFileFilter {
  name: string;
  extensions: string[];
}

export interface HostBridge {
  http(request: HostHttpRequest): Promise<HostHttpResponse>;
  abort(id: string): Promise<void> | void;
  saveDialog(options: { title: string; defaultName: string; filters: HostFileFilter[] }): Promise<string | null>;
  writeFile(handle: string, base64: string): Promise<void>;
  ready(route: string): Promise<void> | void;
}

export interface QuilletHost {
  version: string;
  serviceOrigin: string;
  menuOrigin: string;
  bridge: Promise<HostBridge>;
}

declare global {
  interface Window {
    __QUILLET_HOST__?: QuilletHost;
  }
}

// Detected once: the host injects its object before the first module runs.
const detected: QuilletHost | null =
  typeof window !== "undefined" && typeof window.__QUILLET_HOST__ === "object" ? window.__QUILLET_HOST__ : null;

export function quilletHost(): QuilletHost | null {
  return detected;
}

export function insideHost(): boolean {
  return detected !== null;
}

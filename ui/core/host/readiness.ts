import { quilletHost } from "./bridge";

let signalled = false;
let markShown: () => void = () => undefined;

/** Resolves once the first routed page shows its content: work that can wait, waits for it. */
export const firstScreenShown = new Promise<void>((resolve) => (markShown = resolve));

// Called once the first routed page (sign-in or shell) shows its content. Screenshot tools,
// smoke tests and start-up benchmarks wait for this signal.
export function signalReady(): void {
  if (signalled) return;
  signalled = true;
  document.documentElement.dataset.ready = "true";
  markShown();
  const host = quilletHost();
  if (host) {
    void host.bridge
      .then((bridge) => bridge.ready(location.pathname))
      .catch((error: unknown) => console.error("[host] ready failed", error));
  }
}

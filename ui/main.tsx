import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./core/theme/fonts";
import "./core/theme/app.css";
import { App, preloadFirstScreen } from "./App";
import { ToastRegion } from "./core/components/ToastRegion";
import { insideHost } from "./core/host/bridge";
import { firstScreenShown } from "./core/host/readiness";
import { localeStore } from "./core/i18n/store";
import { readStartupSession } from "./core/session/storedSession";

// The first screen's texts and code load together, and React starts once both are here: the
// page then renders in one pass, without raw keys and without the spinner.
const session = readStartupSession();
const firstScreen = Promise.allSettled([
  localeStore.load(localeStore.locale()),
  preloadFirstScreen(location.pathname, Boolean(session.token && session.staff)),
]);

const root = document.getElementById("root");
if (root) {
  void firstScreen.then(() =>
    createRoot(root).render(
      <StrictMode>
        <App />
        <ToastRegion />
      </StrictMode>,
    ),
  );
}

// The installable web app's worker; the desktop host serves its own files and needs none. Its
// start-up (a thread, its script, the icon cache) would compete with the first screen for the
// processor, so it waits until that screen shows.
if ("serviceWorker" in navigator && !insideHost()) {
  void firstScreenShown.then(() =>
    navigator.serviceWorker.register("/sw.js").catch((error: unknown) => {
      console.error("[pwa] service worker registration failed", error);
    }),
  );
}

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./core/theme/fonts";
import "./core/theme/app.css";
import { App } from "./App";
import { insideHost } from "./core/host/bridge";
import { localeStore } from "./core/i18n/store";

// The catalogues load while React mounts, not after.
void localeStore.load(localeStore.locale()).catch(() => undefined);

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}

// The installable web app's worker; the desktop host serves its own files and needs none.
if ("serviceWorker" in navigator && !insideHost()) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("/sw.js").catch((error: unknown) => {
      console.error("[pwa] service worker registration failed", error);
    });
  });
}

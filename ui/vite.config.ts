import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

const uiDir = fileURLToPath(new URL(".", import.meta.url));

// Build-time switches (off unless set to "1"): the cash book and the daily till.
const flag = (name: string) => JSON.stringify(process.env[name] === "1");

export default defineConfig({
  root: `${uiDir}static`,
  publicDir: `${uiDir}static/public`,
  base: "/",
  plugins: [react(), tailwindcss()],
  define: {
    __FEATURE_KASSENBUCH__: flag("QUILLET_FEATURE_KASSENBUCH"),
    __FEATURE_TAGESKASSE__: flag("QUILLET_FEATURE_TAGESKASSE"),
  },
  // Catalogues become `JSON.parse("…")` chunks: thousands of dotted keys make poor named exports.
  json: { stringify: true },
  // Development: the API goes to a local venue service (`make run` starts one on port 8780).
  server: {
    port: 5173,
    fs: { allow: [uiDir, `${uiDir}../node_modules`] },
    proxy: { "/api": process.env.QUILLET_DEV_SERVICE ?? "http://127.0.0.1:8780" },
  },
  build: {
    outDir: `${uiDir}dist`,
    emptyOutDir: true,
    target: "es2020",
    // The host's engine (Chromium 102) and the policy both want files, not data: scripts.
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
});

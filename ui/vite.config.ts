import { fileURLToPath } from "node:url";
import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { addTransformFallbacks } from "./build/legacyCss.mjs";

const uiDir = fileURLToPath(new URL(".", import.meta.url));

// Build-time switches (off unless set to "1"): the cash book and the daily till.
const flag = (name: string) => JSON.stringify(process.env[name] === "1");

// The sign-in page and the German catalogue are needed on every cold start; preloading them
// lets the engine fetch them while it is still parsing the main chunk.
const firstScreen = [/\/core\/session\/LoginPage\.tsx$/, /\/i18n\/de\.json$/, /\/i18n\/extra\/de\.json$/];
// The faces the sign-in card sets (body, button, title, venue code). Without a preload the engine
// asks for a font only when layout first meets text set in it, after the page has rendered.
const firstScreenFonts = /^(dm-sans-latin-(400|500)|syne-latin-800|jetbrains-mono-latin-400)-normal-[\w-]+\.woff2$/;

function preloadFirstScreen(): Plugin {
  return {
    name: "quillet-preload-first-screen",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler(_html, ctx) {
        const chunks = new Map(
          Object.values(ctx.bundle ?? {}).flatMap((c) => (c.type === "chunk" ? [[c.fileName, c] as const] : [])),
        );
        // The first screen's chunks and everything they import, except the entry already loading.
        const wanted = new Set<string>();
        const add = (fileName: string) => {
          const chunk = chunks.get(fileName);
          if (!chunk || chunk.isEntry || wanted.has(fileName)) return;
          wanted.add(fileName);
          chunk.imports.forEach(add);
        };
        for (const chunk of chunks.values()) {
          if (firstScreen.some((re) => re.test(chunk.facadeModuleId ?? ""))) add(chunk.fileName);
        }
        const fonts = Object.values(ctx.bundle ?? {}).filter(
          (a) => a.type === "asset" && firstScreenFonts.test(a.fileName.replace(/^assets\//, "")),
        );
        return [
          ...[...wanted].map((fileName) => ({
            tag: "link",
            attrs: { rel: "modulepreload", crossorigin: true, href: `/${fileName}` },
            injectTo: "head" as const,
          })),
          // Fonts are always fetched in CORS mode; `crossorigin` makes the preload match that fetch.
          ...fonts.map(({ fileName }) => ({
            tag: "link",
            attrs: { rel: "preload", as: "font", type: "font/woff2", crossorigin: true, href: `/${fileName}` },
            injectTo: "head" as const,
          })),
        ];
      },
    },
  };
}

/** The built style sheets with a `transform` twin for `translate` and `rotate`, which Chromium 102 lacks. */
function transformFallbacks(): Plugin {
  return {
    name: "quillet-transform-fallbacks",
    apply: "build",
    enforce: "post",
    generateBundle(_options, bundle) {
      for (const file of Object.values(bundle)) {
        if (file.type !== "asset" || !file.fileName.endsWith(".css")) continue;
        const css = typeof file.source === "string" ? file.source : new TextDecoder().decode(file.source);
        file.source = addTransformFallbacks(css);
      }
    },
  };
}

export default defineConfig({
  root: `${uiDir}static`,
  publicDir: `${uiDir}static/public`,
  base: "/",
  plugins: [react(), tailwindcss(), preloadFirstScreen(), transformFallbacks()],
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
    // QUILLET_UI_DIST lets parallel work trees build and test without sharing one output folder.
    outDir: process.env.QUILLET_UI_DIST ?? `${uiDir}dist`,
    emptyOutDir: true,
    target: "es2020",
    // The desktop window's engine is Chromium 102 (Qt 6.4): newer CSS gets its fallbacks.
    cssTarget: ["es2020", "chrome102"],
    // The host's engine (Chromium 102) and the policy both want files, not data: scripts.
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
});

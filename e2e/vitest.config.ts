import { defineConfig } from "vitest/config";

// Real Chromium against the real service serving the built interface. Each file starts its own
// service and browser; at most two files run at once on this two-core machine. The journeys under
// switched/ need the interface built with the cash book and the daily till switched on.
export default defineConfig({
  test: {
    root: new URL(".", import.meta.url).pathname,
    environment: "node",
    include: process.env.QUILLET_UI_SWITCHED === "1" ? ["switched/**/*.test.ts"] : ["**/*.test.ts"],
    exclude: ["node_modules/**", "output/**", ...(process.env.QUILLET_UI_SWITCHED === "1" ? [] : ["switched/**"])],
    maxWorkers: 2,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});

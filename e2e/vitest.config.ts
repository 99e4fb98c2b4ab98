import { defineConfig } from "vitest/config";

// Real Chromium against the real service serving the built interface. Each file starts its own
// service and browser; at most two files run at once on this two-core machine.
export default defineConfig({
  test: {
    root: new URL(".", import.meta.url).pathname,
    environment: "node",
    include: ["**/*.test.ts"],
    exclude: ["node_modules/**", "output/**"],
    maxWorkers: 2,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});

import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

const uiDir = fileURLToPath(new URL(".", import.meta.url));

export default defineConfig({
  root: uiDir,
  define: { __FEATURE_KASSENBUCH__: "false", __FEATURE_TAGESKASSE__: "false" },
  json: { stringify: true },
  test: {
    environment: "jsdom",
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["dist/**", "node_modules/**"],
  },
});

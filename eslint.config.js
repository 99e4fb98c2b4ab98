import { readdirSync } from "node:fs";
import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";

// Layering of the interface: `ui/core` imports no page and not the composition root
// (`App.tsx`, `pageRegistry.tsx`, `main.tsx`); a subsystem's pages (`ui/pages/<sub>/`) import
// neither another subsystem's files nor the root, and reach shared code through `ui/core`.
const root = "(App|pageRegistry|main)(\\.tsx?)?$";
const coreLayer = {
  files: ["ui/core/**/*.{ts,tsx}"],
  rules: {
    "no-restricted-imports": [
      "error",
      {
        patterns: [
          {
            regex: "(^|/)pages(/|$)",
            message: "ui/core must not import pages: the page registry at ui/ composes them.",
          },
          { regex: `^(\\.\\./)+${root}`, message: "ui/core must not import the composition root." },
        ],
      },
    ],
  },
};

// Relative specifiers cannot be resolved by the rule, so each folder depth of a subsystem gets
// its own patterns: from `ui/pages/<sub>/` plus `depth` folders, `depth + 1` steps up reach
// `ui/pages/` (only `<sub>/` may follow) and one more reaches `ui/`.
const pagesDir = new URL("ui/pages/", import.meta.url);
const folders = (dir) =>
  readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name);
const depths = (dir) => [0, ...folders(dir).flatMap((name) => depths(new URL(`${name}/`, dir)).map((d) => d + 1))];
const pageLayers = folders(pagesDir).flatMap((sub) =>
  [...new Set(depths(new URL(`${sub}/`, pagesDir)))].map((depth) => ({
    files: [`ui/pages/${sub}/${"*/".repeat(depth)}*.{ts,tsx}`],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              regex: `^(\\.\\./){${depth + 1}}(?!${sub}/)[^.]`,
              message: `ui/pages/${sub} must not import another subsystem's files: shared code belongs in ui/core.`,
            },
            { regex: `^(\\.\\./){${depth + 2}}${root}`, message: "Pages must not import the composition root." },
          ],
        },
      ],
    },
  })),
);

export default tseslint.config(
  { ignores: ["ui/dist/**", "e2e/output/**", "node_modules/**"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["ui/**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "warn",
    },
  },
  {
    files: ["ui/static/public/sw.js"],
    languageOptions: {
      globals: { self: "readonly", caches: "readonly", fetch: "readonly", URL: "readonly", Response: "readonly" },
    },
  },
  {
    files: ["ui/build/**/*.mjs", "bench/*", "e2e/**/*.js"],
    languageOptions: {
      globals: {
        process: "readonly",
        console: "readonly",
        Buffer: "readonly",
        URL: "readonly",
        setTimeout: "readonly",
        clearTimeout: "readonly",
        window: "readonly",
        document: "readonly",
        performance: "readonly",
        MutationObserver: "readonly",
      },
    },
  },
  coreLayer,
  ...pageLayers,
);

// Fails when the built style sheets hold CSS that the desktop window's engine (Chromium 102)
// would get wrong: see legacyCss.mjs. Usage: node ui/build/check-css.mjs [dist folder]
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { legacyCssProblems } from "./legacyCss.mjs";

const dist = process.argv[2] ?? fileURLToPath(new URL("../dist", import.meta.url));
const sheets = readdirSync(dist, { recursive: true, encoding: "utf8" }).filter((name) => name.endsWith(".css"));
if (sheets.length === 0) {
  console.error(`check-css: no style sheet in ${dist}; build the interface first`);
  process.exit(1);
}
let failed = false;
for (const name of sheets) {
  for (const problem of legacyCssProblems(readFileSync(join(dist, name), "utf8"))) {
    console.error(`${name}: ${problem}`);
    failed = true;
  }
}
if (failed) process.exit(1);
console.log(`check-css: ${sheets.length} style sheet(s) fit Chromium 102`);

// Writes ui/dist/content-security-policy.txt after the Vite build: one line, with the SHA-256
// of the document's inline script and of every shipped script file (service worker included),
// so only the shipped scripts run. The host and the service fill in %SERVICE_ORIGIN%.
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";

const dist = process.env.QUILLET_UI_DIST ?? fileURLToPath(new URL("../dist/", import.meta.url));
const sha256 = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

const html = readFileSync(join(dist, "index.html"), "utf8");
const inline = [...html.matchAll(/<script(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
const scripts = files(dist)
  .filter((p) => p.endsWith(".js"))
  .sort((a, b) => relative(dist, a).localeCompare(relative(dist, b)));
const hashes = [...new Set([...inline.map(sha256), ...scripts.map((p) => sha256(readFileSync(p)))])];

const policy = [
  "default-src 'self'",
  `script-src 'self' ${hashes.join(" ")}`,
  "style-src 'self'",
  "font-src 'self' data:",
  "img-src 'self' data: blob: https:",
  "connect-src 'self' %SERVICE_ORIGIN%",
  "object-src 'none'",
].join("; ");

writeFileSync(join(dist, "content-security-policy.txt"), policy);
console.log(`content-security-policy.txt: ${hashes.length} script hashes`);

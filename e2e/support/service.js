// @ts-check
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";

export const repoRoot = resolve(import.meta.dirname, "../..");
const binary = process.env.QUILLET_SERVICE_BIN ?? join(repoRoot, "build/service/quillet-service");
const uiDir = process.env.QUILLET_UI_DIST ?? join(repoRoot, "ui/dist");

/** @typedef {{ url: string, stop: () => Promise<void> }} RunningService */

/**
 * The demo venue (code DEMO) in a fresh SQLite file, served with the built interface on a
 * free loopback port. `env` adds to the service's environment (QUILLET_TOKEN_TTL …); `setup`
 * lists further CLI commands run against the same database before serving. Shared by the
 * end-to-end tests and the benchmarks.
 * @param {Record<string, string>} [env]
 * @param {string[][]} [setup]
 * @returns {Promise<RunningService>}
 */
export async function startService(env = {}, setup = []) {
  if (!existsSync(binary)) throw new Error(`venue service not built: ${binary} (make build)`);
  if (!existsSync(join(uiDir, "index.html"))) throw new Error(`interface not built: ${uiDir} (npm run build)`);
  const dir = mkdtempSync(join(tmpdir(), "quillet-e2e-"));
  /** @type {import("node:child_process").ChildProcess | undefined} */
  let child;
  try {
    const base = {
      ...process.env,
      QUILLET_DB: join(dir, "demo.db"),
      QUILLET_KEY_DIR: dir,
      QUILLET_PIN_HASH_COST: "min",
      ...env,
    };
    for (const args of [["demo"], ...setup]) {
      const step = spawnSync(binary, args, { env: base, encoding: "utf8" });
      if (step.status !== 0)
        throw new Error(`quillet-service ${args[0]} failed: ${step.error?.message ?? step.stderr}`);
    }
    child = spawn(binary, ["serve"], {
      env: { ...base, QUILLET_LISTEN: "127.0.0.1:0", QUILLET_UI_DIR: uiDir },
      stdio: ["ignore", "pipe", "pipe"],
    });
    const url = await firstLineUrl(child);
    const running = child;
    let stopping = false;
    // A service that dies under a test is reported with its signal and last words.
    let tail = "";
    running.stderr?.on("data", (chunk) => (tail = `${tail}${chunk}`.slice(-2000)));
    running.once("exit", (code, signal) => {
      if (!stopping) console.error(`[service ${url}] exited unexpectedly (code ${code}, signal ${signal}): ${tail}`);
    });
    return {
      url,
      stop: async () => {
        stopping = true;
        await stopChild(running);
        rmSync(dir, { recursive: true, force: true });
      },
    };
  } catch (error) {
    if (child) await stopChild(child);
    rmSync(dir, { recursive: true, force: true });
    throw error;
  }
}

/** @param {import("node:child_process").ChildProcess} child */
async function stopChild(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((r) => child.once("exit", r));
  child.kill("SIGTERM");
  await exited;
}

/**
 * The address the service prints as its first line.
 * @param {import("node:child_process").ChildProcess} child
 * @returns {Promise<string>}
 */
function firstLineUrl(child) {
  /** @type {string[]} */
  const stderr = [];
  child.stderr?.on("data", (chunk) => stderr.push(chunk.toString()));
  return new Promise((resolveUrl, reject) => {
    const timer = setTimeout(() => reject(new Error(`service did not start: ${stderr.join("")}`)), 15_000);
    child.once("exit", (code) => reject(new Error(`service exited (${code}): ${stderr.join("")}`)));
    createInterface({ input: /** @type {import("node:stream").Readable} */ (child.stdout) }).once("line", (line) => {
      clearTimeout(timer);
      const match = /listening on (http:\/\/\S+)/.exec(line);
      if (match?.[1]) resolveUrl(match[1]);
      else reject(new Error(`unexpected first line: ${line}`));
    });
  });
}

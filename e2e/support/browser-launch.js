// @ts-check
import { chromium } from "playwright-core";

/**
 * Debian's Chromium, headless; the background-networking flags keep it off the closed network.
 * Shared by the end-to-end tests and the benchmarks.
 */
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.QUILLET_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

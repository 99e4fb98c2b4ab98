#!/usr/bin/env bash
# Interface tests: Vitest unit tests, then the end-to-end tests (headless Chromium against the
# real service serving the built interface). Expects `make build` (ui/dist and the service).
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"
npx tsc -p tsconfig.json --noEmit
npx vitest run --config ui/vitest.config.ts
npx vitest run --config e2e/vitest.config.ts

#!/usr/bin/env bash
# Interface tests: Vitest unit tests, then the end-to-end tests (headless Chromium against the
# real service serving the built interface). Expects `make build` (ui/dist and the service).
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"
npx tsc -p tsconfig.json --noEmit
# Lint, including the layering rules: a forbidden dependency fails the run.
npx eslint --max-warnings 0 ui e2e
# The built CSS must suit the desktop window's engine (Chromium 102).
node ui/build/check-css.mjs
npx vitest run --config ui/vitest.config.ts
npx vitest run --config e2e/vitest.config.ts
# The cash book and the daily till are switched off by default; build them in and run their journeys.
switched="$(mktemp -d)"
trap 'rm -rf "$switched"' EXIT
QUILLET_FEATURE_KASSENBUCH=1 QUILLET_FEATURE_TAGESKASSE=1 QUILLET_UI_DIST="$switched" npm run --silent build
node ui/build/check-css.mjs "$switched"
QUILLET_UI_SWITCHED=1 QUILLET_UI_DIST="$switched" npx vitest run --config e2e/vitest.config.ts

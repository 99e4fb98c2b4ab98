#!/usr/bin/env bash
# Runs every test suite after `make build`; each suite has its own script so
# that it can be run alone while working on one part.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
suites=(test-cpp.sh test-ui.sh test-host.sh)
for s in "${suites[@]}"; do
  if [[ -f scripts/$s ]]; then
    echo "=== $s"
    t0=$(date +%s)
    bash "scripts/$s"
    echo "=== $s passed in $(( $(date +%s) - t0 )) s"
  fi
done
echo "=== all tests passed in $(( $(date +%s) - start )) s"

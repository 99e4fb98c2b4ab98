#!/usr/bin/env bash
# The desktop window's offscreen smoke test, after `make build` (venue
# service, interface and host built). The host's Qt-free unit tests run with
# the other C++ tests (CTest label `unit`). The pictures the test takes are
# kept in build/host/smoke-pictures for a person to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
for f in "$BUILD_DIR/host/quillet-desktop" "$BUILD_DIR/service/quillet-service" ui/dist/index.html; do
  if [[ ! -e $f ]]; then
    echo "test-host: $f is missing; run make build first" >&2
    exit 1
  fi
done
export QUILLET_SMOKE_PICTURES=$(realpath "$BUILD_DIR")/host/smoke-pictures
mkdir -p "$QUILLET_SMOKE_PICTURES"
ctest --test-dir "$BUILD_DIR" -L smoke --output-on-failure

#!/usr/bin/env bash
# The C++ test run (after `make build`):
#   1. every CTest test of build/ except the window smoke test, on SQLite;
#   2. the service API tests against a throw-away PostgreSQL 15 server;
#   3. the sanitizer build (build-asan: service, its tests, the host's Qt-free
#      library) and its unit and API tests; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-2}

echo "--- C++ tests (SQLite)"
ctest --test-dir build -LE smoke --output-on-failure -j "$JOBS"

echo "--- service API tests (PostgreSQL)"
pg_dir=$(mktemp -d /tmp/quillet-pg-XXXXXX)
cleanup_pg() {
  bash scripts/pg.sh stop "$pg_dir" || true
  rm -rf "$pg_dir"
}
trap cleanup_pg EXIT
QUILLET_TEST_PG=$(bash scripts/pg.sh start "$pg_dir")
export QUILLET_TEST_PG
ctest --test-dir build -L api --output-on-failure -j "$JOBS"
unset QUILLET_TEST_PG
cleanup_pg
trap - EXIT

echo "--- sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir build-asan -L 'unit|api' --output-on-failure -j "$JOBS"

#!/usr/bin/env bash
# The C++ test run:
#   0. the service's include layering (scripts/check-layers.sh);
#   1. the test build (build-asan: AddressSanitizer and UndefinedBehaviorSanitizer
#      over the service, its tests and the host's Qt-free library) — the only
#      build that compiles the tests, so each test file compiles once;
#   2. its unit and API tests on SQLite and, side by side, the API tests against
#      a throw-away PostgreSQL 15 server; any sanitizer report fails the run.
# The API tests spend most of their time waiting on sockets and the disk, so
# the two databases run side by side; each suite's output is printed whole,
# one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
logs=$(mktemp -d /tmp/quillet-cpp-tests-XXXXXX)
pg_dir=$(mktemp -d /tmp/quillet-pg-XXXXXX)
cleanup() {
  bash scripts/pg.sh stop "$pg_dir" || true
  rm -rf "$pg_dir" "$logs"
  jobs -p | xargs -r kill 2>/dev/null || true
}
trap cleanup EXIT
phase() { echo "--- $1 ($(( $(date +%s) - t0 )) s)"; }
t0=$(date +%s)

echo "--- service layering"
bash scripts/check-layers.sh

echo "--- test build (AddressSanitizer, UndefinedBehaviorSanitizer)"
# Line tables are enough for sanitizer reports and compile much faster than full debug information.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILLET_SANITIZE=ON >/dev/null
# The database server starts while the tests compile.
QUILLET_TEST_PG=$(bash scripts/pg.sh start "$pg_dir")
if ! cmake --build build-asan -j "$JOBS" >"$logs/build.log" 2>&1; then
  cat "$logs/build.log"
  exit 1
fi
tail -n 1 "$logs/build.log"
phase "test build done"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir build-asan -L 'unit|api' --output-on-failure -j "$JOBS" >"$logs/sqlite.log" 2>&1 &
sqlite_run=$!
QUILLET_TEST_PG=$QUILLET_TEST_PG ctest --test-dir build-asan -L api --output-on-failure -j "$JOBS" >"$logs/pg.log" 2>&1 &
pg_run=$!

failed=0
wait $sqlite_run || failed=1
echo "--- C++ unit and API tests (SQLite)"
cat "$logs/sqlite.log"
wait $pg_run || failed=1
echo "--- service API tests (PostgreSQL)"
cat "$logs/pg.log"
phase "SQLite and PostgreSQL tests done"
exit $failed

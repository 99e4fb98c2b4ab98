#!/usr/bin/env bash
# The C++ test run (after `make build`):
#   0. the service's include layering (scripts/check-layers.sh);
#   1. every CTest test of build/ except the window smoke test, on SQLite, and
#      at the same time the service API tests against a throw-away PostgreSQL
#      15 server; meanwhile the sanitizer build compiles at low priority;
#   2. the sanitizer build's (build-asan: service, its tests, the host's
#      Qt-free library) unit and API tests; any sanitizer report fails the run.
# The API tests spend most of their time waiting on sockets and the disk, so
# running the two databases side by side and compiling under them costs little
# wall time; each suite's output is printed whole, one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-2}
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

# Line tables are enough for sanitizer reports and compile much faster than full debug information.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILLET_SANITIZE=ON >/dev/null
nice -n 10 cmake --build build-asan -j "$JOBS" >"$logs/asan-build.log" 2>&1 &
asan_build=$!

QUILLET_TEST_PG=$(bash scripts/pg.sh start "$pg_dir")
ctest --test-dir build -LE smoke --output-on-failure -j "$JOBS" >"$logs/sqlite.log" 2>&1 &
sqlite_run=$!
QUILLET_TEST_PG=$QUILLET_TEST_PG ctest --test-dir build -L api --output-on-failure -j "$JOBS" >"$logs/pg.log" 2>&1 &
pg_run=$!

failed=0
wait $sqlite_run || failed=1
echo "--- C++ tests (SQLite)"
cat "$logs/sqlite.log"
wait $pg_run || failed=1
echo "--- service API tests (PostgreSQL)"
cat "$logs/pg.log"
phase "SQLite and PostgreSQL tests done"
if ((failed)); then exit 1; fi
bash scripts/pg.sh stop "$pg_dir"

echo "--- sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
if ! wait $asan_build; then
  cat "$logs/asan-build.log"
  exit 1
fi
tail -n 1 "$logs/asan-build.log"
phase "sanitizer build done"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir build-asan -L 'unit|api' --output-on-failure -j "$JOBS"
phase "sanitizer tests done"

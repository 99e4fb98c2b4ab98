#!/usr/bin/env bash
# Plants one forbidden include at a time into a copy of the service's sources
# and expects scripts/check-layers.sh to refuse it, naming file and include;
# allowed includes must pass. Run by hand after changing the check.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d /tmp/quillet-layers-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/service"
cp scripts/check-layers.sh "$work/scripts/"
cp -r service/src service/tests "$work/service/"

failures=0
# expect FILE INCLUDE pass|fail
expect() {
  local file=$1 include=$2 want=$3 out rc=0 target
  target=${include#*[\"<]}
  target=${target%%[\">]*}
  mkdir -p "$(dirname "$work/$file")"
  [[ -f $work/$file ]] && cp "$work/$file" "$work/planted.orig"
  printf '%s\n' "$include" >>"$work/$file"
  out=$(bash "$work/scripts/check-layers.sh" 2>&1) || rc=$?
  if [[ $want == fail && ($rc -eq 0 || $out != *"$file:"*"$target"*) ]]; then
    echo "NOT REFUSED: $file: $include"; echo "$out"; failures=$((failures + 1))
  elif [[ $want == pass && $rc -ne 0 ]]; then
    echo "REFUSED: $file: $include"; echo "$out"; failures=$((failures + 1))
  fi
  if [[ -f $work/planted.orig ]]; then mv "$work/planted.orig" "$work/$file"; else rm "$work/$file"; fi
}

expect service/src/store/planted.cpp '#include "team/shifts.hpp"' fail
expect service/src/common/planted.hpp '#include "app/application.hpp"' fail
expect service/src/http/planted.cpp '#include "auth/token.hpp"' fail
expect service/src/http/planted.cpp '#include "demo/demo_venue.hpp"' fail
expect service/src/identity/planted.cpp '#include "venue/routes.hpp"' fail
expect service/src/identity/planted.cpp '#include "auth/routes.hpp"' fail
expect service/src/demo/planted.cpp '#include "team/demo_seed.hpp"' fail
expect service/src/demo/planted.cpp '#include "app/demo_seeders.hpp"' fail
expect service/src/auth/planted.cpp '#include "venue/routes.hpp"' fail
expect service/src/venue/planted.cpp '#  include "auth/routes.hpp"  // spaced' fail
expect service/src/team/planted.cpp '#include <restinio/all.hpp>' fail
expect service/tests/planted_test.cpp '#include <restinio/core.hpp>' fail
expect service/src/store/planted.cpp '#include "../team/shifts.hpp"' fail
expect service/src/notifications/planted.cpp '#include "team/shift_store.hpp"' fail
expect service/src/demo/planted.cpp '#include "notifications/notify.hpp"' fail
expect service/src/http/planted.cpp '#include "notifications/notify.hpp"' fail
expect service/src/team/planted.cpp '#include "notifications/notify.hpp"' pass
expect service/src/notifications/planted.cpp '#include "demo/demo_venue.hpp"' pass
expect service/src/guests/planted.cpp '#include "identity/members.hpp"' pass
expect service/src/app/planted.cpp '#include "team/routes.hpp"' pass
expect service/src/http/planted.cpp '#include "store/database.hpp"' pass
expect service/src/auth/planted.cpp '#include "identity/pin.hpp"' pass
expect service/tests/planted_test.cpp '#include "team/shifts.hpp"' pass

if ((failures)); then
  echo "check-layers-test: $failures case(s) wrong"
  exit 1
fi
echo "check-layers-test: every planted include refused, every allowed one passed"

#!/usr/bin/env bash
# The service's layering, checked on its #include lines (a fraction of a
# second; run first by scripts/test-cpp.sh). From the bottom up:
#   store/, common/, http/, identity/   know no subsystem, no demo/, no app/
#   demo/                               the demo venue and people; no subsystem, no app/
#   notifications/                      the bell: any subsystem sends through it; it
#                                       knows no subsystem, no app/
#   auth/, venue/, team/, guests/, …     the subsystems; auth/ and venue/ never
#                                       include each other (both build on identity/)
#   app/                                composes everything
# RESTinio is included by http/server_adapter.cpp alone, so that no other
# file compiles the HTTP library or sees its types.
# Prints every offending file, line and include; exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE --include='*.cpp' --include='*.hpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
  service/src service/tests |
  awk '
    BEGIN {
      split("store common http identity", l); for (i in l) lower[l[i]] = 1
      split("team auth venue guests finance stock knowledge engagement assistant settings insight", s)
      for (i in s) subsystem[s[i]] = 1
      bad = 0
    }
    function refuse(why) {
      printf "%s:%s: %s — %s\n", file, line, include, why
      bad = 1
    }
    {
      # file:line:#include "path" (a colon inside the include text is kept)
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      include = substr(rest, length(line) + 2)
      sub(/^[[:space:]]+/, "", include); sub(/[[:space:]]*(\/\/.*)?$/, "", include)
      target = include; sub(/^#[[:space:]]*include[[:space:]]*[<"]/, "", target); sub(/[>"].*$/, "", target)

      if (target ~ /^restinio\// && file != "service/src/http/server_adapter.cpp") {
        refuse("only service/src/http/server_adapter.cpp includes RESTinio; use http/request.hpp and http/server.hpp")
      }
      if (file !~ /^service\/src\// || include !~ /"/) next
      if (target ~ /(^|\/)\.\.\//) {
        refuse("include by folder (\"folder/file.hpp\"), not by a relative path, so that layering stays visible")
        next
      }
      split(substr(file, length("service/src/") + 1), from_parts, "/")
      from = from_parts[1]
      if (index(target, "/") == 0) next  # a file of the same folder
      to = target; sub(/\/.*/, "", to)
      if (from == to) next

      if (from == "identity" && (to == "auth" || to == "venue")) {
        refuse("identity/ sits below auth/ and venue/ and must not include " to "/")
      } else if (from in lower && (to in subsystem || to == "app" || to == "demo" || to == "notifications")) {
        refuse(from "/ is below the subsystems and must not include " to "/; move the shared piece down into common/, http/ or identity/, or pass it in from app/")
      } else if (from == "demo" && (to in subsystem || to == "app" || to == "notifications")) {
        refuse("demo/ knows no subsystem and must not include " to "/; a subsystem seeds its demo data in its own demo_seed.cpp, wired in app/demo_seeders.cpp")
      } else if (from == "notifications" && (to in subsystem || to == "app")) {
        refuse("notifications/ sits below the subsystems and must not include " to "/; the subsystem sends through notifications/notify.hpp with texts it builds itself")
      } else if ((from == "auth" && to == "venue") || (from == "venue" && to == "auth")) {
        refuse("auth/ and venue/ must not include each other; what both need belongs in identity/")
      }
    }
    END { exit bad }
  ' || {
  echo "check-layers: the includes above break the service's layering (see the top of scripts/check-layers.sh)" >&2
  exit 1
}
echo "check-layers: service includes keep the layering"

#!/usr/bin/env bash
# Starts Quillet on the embedded SQLite database with the demo venue:
# the venue service on 127.0.0.1:8780 and, when a display is there, the
# desktop window pointed at it; without a display the service also serves the
# interface to a browser.
set -euo pipefail
cd "$(dirname "$0")/.."

SERVICE=build/service/quillet-service
DESKTOP=build/host/quillet-desktop
export QUILLET_DB=${QUILLET_DB:-var/demo.db}
export QUILLET_LISTEN=${QUILLET_LISTEN:-127.0.0.1:8780}
mkdir -p var

if [[ ! -f $QUILLET_DB ]]; then
  echo "run: creating the demo venue in $QUILLET_DB"
  "$SERVICE" demo
fi

ui_args=()
if [[ -f ui/dist/index.html ]]; then ui_args=(--ui-dir ui/dist); fi

service_log=var/service.log
"$SERVICE" serve "${ui_args[@]}" 2>"$service_log" >var/service.out &
service_pid=$!
trap 'kill $service_pid 2>/dev/null || true; wait $service_pid 2>/dev/null || true' EXIT

# The first line the service prints is its address.
for _ in $(seq 1 100); do
  if grep -q '^listening on ' var/service.out 2>/dev/null; then break; fi
  if ! kill -0 $service_pid 2>/dev/null; then
    echo "run: the venue service did not start:" >&2
    cat "$service_log" >&2
    exit 1
  fi
  sleep 0.1
done
origin=$(sed -n 's/^listening on //p' var/service.out | head -1)
if [[ -z $origin ]]; then
  echo "run: the venue service did not report its address; see $service_log" >&2
  exit 1
fi

cat <<MSG
Quillet venue service: $origin  (log: $service_log, database: $QUILLET_DB)
Demo sign-in: venue code DEMO
  owner 111111 · manager 222222 · accounting (buchhaltung) 333333 · staff 444444
MSG

if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} && -x $DESKTOP ]]; then
  echo "Opening the desktop window…"
  "$DESKTOP" --service-origin "$origin"
else
  if [[ ${#ui_args[@]} -gt 0 ]]; then
    echo "No display: open $origin/ in a browser. Ctrl+C stops the service."
  else
    echo "No display and no built interface: the API is at $origin/api/v1/sv. Ctrl+C stops it."
  fi
  wait $service_pid
fi

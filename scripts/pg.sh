#!/usr/bin/env bash
# A throw-away PostgreSQL 15 server for tests and benchmarks.
#   scripts/pg.sh start DIR [PORT]   creates a cluster in DIR (an empty directory),
#                                    starts it with its socket in DIR and prints
#                                    the server URL on stdout
#   scripts/pg.sh stop DIR           stops it (the caller removes DIR)
# PostgreSQL refuses to run as root; as root the cluster belongs to the
# "postgres" user.
set -euo pipefail

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
cmd=${1:?usage: pg.sh start DIR [PORT] | stop DIR}
dir=${2:?usage: pg.sh start DIR [PORT] | stop DIR}

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $cmd in
  start)
    port=${3:-$(( 20000 + RANDOM % 20000 ))}
    user=$( [[ $(id -u) -eq 0 ]] && echo postgres || id -un )
    if [[ $(id -u) -eq 0 ]]; then chown postgres: "$dir"; fi
    as_owner "$PG_BIN/initdb" -D "$dir/data" -U "$user" --auth=trust --no-sync -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # No TCP: the socket in DIR is the only way in. fsync off: nothing here must survive a crash.
    as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-p $port -k $dir -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
      start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    echo "postgresql://$user@/postgres?host=$dir&port=$port"
    ;;
  stop)
    if [[ -f $dir/data/postmaster.pid ]]; then
      as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    fi
    ;;
  *)
    echo "usage: pg.sh start DIR [PORT] | stop DIR" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Installs every Debian and npm package that building, running and testing need.
# Idempotent: when everything is present it only checks and returns in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

DEB_PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git ca-certificates ccache
  # venue service
  librestinio-dev libasio-dev libfmt-dev libhttp-parser-dev nlohmann-json3-dev
  libsoci-dev libboost-dev libpq-dev libsqlite3-dev sqlite3 libsodium-dev
  libxlsxwriter-dev libzip-dev libpugixml-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev postgresql wrk minisign brotli chromium
  # desktop host
  qt6-webengine-dev qt6-webchannel-dev qt6-base-dev libqt6webenginecore6-bin
  qt6-webengine-dev-tools libbrotli-dev libgl1-mesa-dri fonts-dejavu-core
  libcurl4-openssl-dev  # desktop host: update download (TLS) in the Qt-free library
)

missing=()
for p in "${DEB_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The interface toolchain (Vite 8, Vitest 4) needs Node.js 20.19 or newer.
if ! command -v node >/dev/null; then
  echo "setup: Node.js is not installed; Quillet needs Node.js 20.19 or newer" >&2
  exit 1
fi
node_version=$(node --version | sed 's/^v//')
IFS=. read -r major minor _ <<<"$node_version"
if ((major < 20 || (major == 20 && minor < 19))); then
  echo "setup: Node.js $node_version is too old; Quillet needs Node.js 20.19 or newer" >&2
  exit 1
fi

# npm packages: one workspace root (ui/ and e2e/); reinstall only when the lock file changed.
if [[ -f package.json ]]; then
  stamp=node_modules/.quillet-lock-stamp
  lock_sum=$(sha256sum package-lock.json 2>/dev/null | cut -d' ' -f1 || echo none)
  if [[ ! -f $stamp || $(cat "$stamp") != "$lock_sum" ]]; then
    echo "setup: installing npm packages"
    if [[ -f package-lock.json ]]; then npm ci --no-audit --no-fund --loglevel=error; else npm install --no-audit --no-fund --loglevel=error; fi
    lock_sum=$(sha256sum package-lock.json | cut -d' ' -f1)
    echo "$lock_sum" >"$stamp"
  fi
fi
echo "setup: all dependencies present"

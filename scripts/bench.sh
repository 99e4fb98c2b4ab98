#!/usr/bin/env bash
# Runs every benchmark under bench/ (each an executable script printing its figures).
set -euo pipefail
cd "$(dirname "$0")/.."
for b in bench/*; do
  if [[ -x $b && ! -d $b ]]; then
    echo "=== $b"
    "$b"
  fi
done

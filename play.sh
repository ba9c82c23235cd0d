#!/usr/bin/env bash
# Builds the game (installing what it needs on Debian 12) and starts it, passing the arguments on.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
if [ ! -f build/default/build.ninja ]; then
  cmake --preset default >/dev/null
fi
cmake --build build/default --target sevengames -- -j"$(nproc)" >/dev/null
headless=0
for arg in "$@"; do
  case "$arg" in --headless|--list-scenes|--help|-h) headless=1 ;; esac
done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "sevengames: no display is available; run ./play.sh --headless (or use xvfb-run)." >&2
  exit 1
fi
exec build/default/app/sevengames "$@"

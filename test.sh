#!/usr/bin/env bash
# Builds everything (installing what it needs on Debian 12) and runs the whole test suite.
# Exits non-zero on any failure. Usage: ./test.sh [preset]   (default, debug, asan or fuzz;
# fuzz builds the libFuzzer targets and runs each on its corpus for a bounded time)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}
scripts/deps.sh test
if [ "$preset" = fuzz ]; then
  exec tests/fuzz/run.sh "${SG_FUZZ_SECONDS:-15}"
fi
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" >/dev/null
fi
jobs=$(nproc)
cmake --build "build/$preset" -- -j"$jobs"
# Window and screenshot tests need a display; give them a virtual one.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${runner[@]}" ctest --preset "$preset" -j"$jobs"

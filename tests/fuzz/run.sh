#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset) and runs each on its corpus for a bounded time.
# Exits non-zero when a target finds a crash. Usage: tests/fuzz/run.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-15}
if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null
fi
targets=(script store_arrays host_callbacks store_loader)
# Only the fuzz targets and what they link (the engine and the shell), not the games.
cmake --build build/fuzz --target "${targets[@]/%/_fuzz}" -- -j"$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  # New inputs go to a scratch folder: the corpus in the tree stays small and reviewed.
  mkdir -p "$work/$target"
  echo "fuzzing $target for ${seconds}s"
  build/fuzz/tests/fuzz/${target}_fuzz -max_total_time="$seconds" -max_len=16384 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/$target" "tests/fuzz/corpus/$target" \
    2>&1 | tail -n 12 || { echo "fuzz target $target failed; the input is in $work" >&2; trap - EXIT; exit 1; }
done

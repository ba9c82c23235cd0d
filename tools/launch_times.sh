#!/usr/bin/env bash
# Prints the wall time from launch to the first frame of every scene of the build list, opened
# directly and headless (the whole process, best of RUNS, each from an empty store), and of the
# hub reached through the loading scene. Pin it to one quiet core to compare two builds:
#   taskset -c 10 tools/launch_times.sh build/default/app/sevengames > before.txt
# SCENES="lvl 1|Gameplay" limits the table to a few scenes (names separated by |).
set -euo pipefail
bin=${1:-build/default/app/sevengames}
runs=${RUNS:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n "${SCENES:-}" ]]; then
  IFS='|' read -r -a scenes <<<"$SCENES"
else
  mapfile -t scenes < <("$bin" --list-scenes | cut -d' ' -f2-)
fi
TIMEFORMAT=%R
best_of() {
  local best=""
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/store" && mkdir "$work/store"
    local t
    t=$( { time "$bin" --headless --seconds 0 --seed 1 --data-dir "$work/store" "$@" >/dev/null 2>&1; } 2>&1)
    if [[ -z "$best" ]] || awk "BEGIN{exit !($t < $best)}"; then best=$t; fi
  done
  awk "BEGIN{printf \"%6.1f\", $best * 1000}"
}
printf '%-20s %s\n' "scene" "ms"
printf '%-20s %s\n' "(hub)" "$(best_of)"
for scene in "${scenes[@]}"; do
  printf '%-20s %s\n' "$scene" "$(best_of --scene "$scene")"
done

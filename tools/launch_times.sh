#!/usr/bin/env bash
# Prints the wall time from launch to the first frame of every scene of the build list, opened
# directly and headless (the whole process, best of RUNS, each from an empty store), and of the
# hub reached through the loading scene. With two binaries their runs alternate, so that both
# columns see the same load. Pin it to one quiet core:
#   taskset -c 10 tools/launch_times.sh build/default/app/sevengames [OTHER_BINARY]
# SCENES="lvl 1|Gameplay" limits the table to a few scenes (names separated by |).
set -euo pipefail
bins=("${1:-build/default/app/sevengames}")
[[ -n "${2:-}" ]] && bins+=("$2")
runs=${RUNS:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n "${SCENES:-}" ]]; then
  IFS='|' read -r -a scenes <<<"$SCENES"
else
  mapfile -t scenes < <("${bins[0]}" --list-scenes | cut -d' ' -f2-)
fi
TIMEFORMAT=%R
# Best wall time of each binary, in milliseconds, for one set of arguments.
best_of() {
  local -a best=()
  for ((i = 0; i < runs; i++)); do
    for b in "${!bins[@]}"; do
      rm -rf "$work/store" && mkdir "$work/store"
      local t
      t=$( { time "${bins[$b]}" --headless --seconds 0 --seed 1 --data-dir "$work/store" "$@" \
               >/dev/null 2>&1; } 2>&1)
      if [[ -z "${best[$b]:-}" ]] || awk "BEGIN{exit !($t < ${best[$b]})}"; then best[$b]=$t; fi
    done
  done
  for b in "${!bins[@]}"; do awk "BEGIN{printf \" %8.1f\", ${best[$b]} * 1000}"; done
}
printf '%-20s' "scene"; for b in "${!bins[@]}"; do printf ' %8s' "ms"; done; echo
printf '%-20s%s\n' "(hub)" "$(best_of)"
for scene in "${scenes[@]}"; do
  printf '%-20s%s\n' "$scene" "$(best_of --scene "$scene")"
done

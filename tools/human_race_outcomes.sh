#!/usr/bin/env bash
# Prints the result line (and a checksum of the whole transcript) of headless Human race levels:
# every level, a few seeds, the player's runner under the autopilot. Run it before and after a
# change that must not alter the races and diff the two outputs:
#   tools/human_race_outcomes.sh build/default/app/sevengames > before.txt
set -euo pipefail
bin=${1:-build/default/app/sevengames}
seeds=${SEEDS:-"1 2 3 7"}
levels=${LEVELS:-"1 2 3 4 5 6 7 8 9 10"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for level in $levels; do
  for seed in $seeds; do
    store="$work/store"
    rm -rf "$store" && mkdir -p "$store"
    "$bin" --headless --autopilot --seed "$seed" --seconds 150 --data-dir "$store" \
      --scene "lvl $level" >"$work/transcript"
    line=$(grep ' result ' "$work/transcript" || echo "no result")
    sum=$(md5sum <"$work/transcript" | cut -c1-12)
    echo "level=$level seed=$seed transcript=$sum $line"
  done
done

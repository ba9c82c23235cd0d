#!/usr/bin/env bash
# Prints the result line (and a checksum of the whole transcript) of headless car races: every track, a few seeds, one and two humans
# under the autopilot, the three-lap and the elimination mode. Run it before and after a change
# that must not alter the races and diff the two outputs:
#   tools/race_outcomes.sh build/default/app/sevengames > before.txt
set -euo pipefail
bin=${1:-build/default/app/sevengames}
seeds=${SEEDS:-"1 2 3 7"}
tracks=${TRACKS:-"RaceMap1 RaceMap2 RaceMap3 RaceMap4 RaceMap5 RaceMap6"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for players in 1 2; do
  for mode in 0 1; do
    # The match set-up is read from the store when the race scene starts, so write it first.
    store="$work/store-$players-$mode"
    mkdir -p "$store"
    printf '0 pref set PlayerNumers int %s\n0 pref set NeedBot int 1\n0 pref set GameMode int %s\n0 quit\n' \
      "$players" "$mode" >"$work/setup"
    "$bin" --headless --seed 1 --seconds 1 --data-dir "$store" --scene RaceMap1 --script "$work/setup" >/dev/null
    for track in $tracks; do
      for seed in $seeds; do
        copy="$work/run"
        rm -rf "$copy" && cp -r "$store" "$copy"
        "$bin" --headless --autopilot --seed "$seed" --seconds 240 --data-dir "$copy" \
          --scene "$track" >"$work/transcript"
        line=$(grep ' result ' "$work/transcript" || echo "no result")
        sum=$(md5sum <"$work/transcript" | cut -c1-12)
        echo "players=$players mode=$mode seed=$seed transcript=$sum $line"
      done
    done
  done
done

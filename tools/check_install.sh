#!/usr/bin/env bash
# Installs the build into a temporary prefix (cmake --install) and, with "deb", also makes the
# Debian package and unpacks it; then runs each installed binary headless from a folder far from
# the source tree and checks that it reached the hub and found its name lists.
# Usage: tools/check_install.sh BUILD_DIR [deb]
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_installed() {
  local binary="$1" label="$2"
  [ -x "$binary" ] || { echo "$label: no binary at $binary" >&2; exit 1; }
  # The human race's menu reads the name list "OurListOfNames1" from the assets.
  printf '0.2 click RandomName\n' > "$work/script.txt"
  local out
  out="$(cd / && env -u SG_ASSET_DIR XDG_DATA_DIRS="$work/none" XDG_DATA_HOME="$work/none" \
    "$binary" --headless --seed 1 --seconds 3.5 --data-dir "$work/data-$label")"
  grep -q " scene GameMain " <<<"$out" || { echo "$label: the hub never loaded" >&2; echo "$out" >&2; exit 1; }
  out="$(cd / && env -u SG_ASSET_DIR XDG_DATA_DIRS="$work/none" XDG_DATA_HOME="$work/none" \
    "$binary" --headless --seed 1 --scene "Main Menu" --seconds 0.5 --data-dir "$work/data-$label" \
    --script "$work/script.txt")"
  if grep -q "missing text resource\|no assets folder" <<<"$out"; then
    echo "$label: assets not found" >&2; echo "$out" >&2; exit 1
  fi
  # The drawn name is stored only when the list was read.
  grep -q " pref PlayerName string " <<<"$out" \
    || { echo "$label: no name drawn from the list" >&2; echo "$out" >&2; exit 1; }
  echo "$label: ok"
}

cmake --install "$build" --prefix "$work/prefix" > /dev/null
for f in bin/sevengames share/sevengames/assets/text/OurListOfNames1.txt \
         share/applications/sevengames.desktop share/icons/hicolor/scalable/apps/sevengames.svg; do
  [ -e "$work/prefix/$f" ] || { echo "install: $f is missing" >&2; exit 1; }
done
run_installed "$work/prefix/bin/sevengames" install

if [ "${2:-}" = "deb" ]; then
  (cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log") \
    || { cat "$work/cpack.log" >&2; exit 1; }
  deb="$(ls "$work"/package/*.deb)"
  dpkg-deb -f "$deb" Depends | grep -q "libsdl2" \
    || { echo "deb: no SDL dependency in $(dpkg-deb -f "$deb" Depends)" >&2; exit 1; }
  dpkg-deb -x "$deb" "$work/root"
  run_installed "$work/root/usr/bin/sevengames" deb
fi

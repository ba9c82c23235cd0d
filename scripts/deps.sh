#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds and runs with, when they are missing.
# Usage: scripts/deps.sh [build|test]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libgl1-mesa-dev libgl1-mesa-dri
  libbox2d-dev libbullet-dev librecast-dev
  libsqlite3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei
)
if [ "${1:-build}" = "test" ]; then
  # clang and its runtime libraries build the libFuzzer targets (./test.sh fuzz).
  packages+=(xvfb xauth xdotool clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted with the repository's .clang-format.
set -euo pipefail
root=${1:-.}
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/deps.sh installs it)"
  exit 1
fi
files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp')
# One run over every file: it names each file with a formatting difference.
unformatted=$(clang-format --dry-run -Werror $files 2>&1 | grep -oE '^[^:]+\.(h|cpp):' | sort -u | tr -d ':' || true)
if [ -n "$unformatted" ]; then
  echo "Not formatted (run clang-format -i on them):"
  echo "$unformatted"
  exit 1
fi
echo "ok: every C++ file is formatted"

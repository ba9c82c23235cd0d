#!/usr/bin/env bash
# Fails when code outside platform/ includes a third-party engine header.
set -euo pipefail
root=${1:-.}
cd "$root"
pattern='#\s*include\s*[<"](SDL|GL/|box2d/|btBullet|Bullet|bullet/|sqlite3|Recast|Detour|stb_)'
hits=$(grep -rEn "$pattern" shell party games common app 2>/dev/null || true)
if [ -n "$hits" ]; then
  echo "Third-party engine headers may only be included under platform/:"
  echo "$hits"
  exit 1
fi
echo "ok: third-party headers appear only under platform/"

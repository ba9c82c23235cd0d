#!/usr/bin/env bash
# Fails when two headers declare a class or struct of the same name at namespace level. All code
# lives in namespace sg, so such a pair breaks the one-definition rule: the linker may silently
# mix the two types' inline functions (it once broke command-line parsing).
set -euo pipefail
root=${1:-.}
cd "$root"
dups=$(grep -rhoE "^(class|struct) [A-Za-z_0-9]+( final)? *(:|\{)" --include=*.h \
         platform shell party games common app 2>/dev/null | awk '{print $2}' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "These type names are declared by more than one header:"
  for name in $dups; do
    grep -rlnE "^(class|struct) $name( final)? *(:|\{)" --include=*.h platform shell party games common app
  done
  exit 1
fi
echo "ok: every namespace-level type name is declared once"

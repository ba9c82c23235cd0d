#!/usr/bin/env bash
# Fails when two headers declare a class or struct of the same name in the same namespace. Such a
# pair breaks the one-definition rule: the linker may silently mix the two types' inline functions
# (it once broke command-line parsing).
set -euo pipefail
root=${1:-.}
cd "$root"
listing=$(find platform shell party games common app -name '*.h' 2>/dev/null | sort | while read -r f; do
  ns=$(grep -m1 -oE '^namespace [A-Za-z_0-9:]+' "$f" | awk '{print $2}' || true)
  grep -oE "^(class|struct) [A-Za-z_0-9]+( final)? *(:|\{)" "$f" | awk -v ns="${ns:-global}" -v f="$f" '{print ns "::" $2, f}'
done)
dups=$(printf '%s\n' "$listing" | awk '{print $1}' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "These types are declared by more than one header:"
  for name in $dups; do printf '%s\n' "$listing" | awk -v n="$name" '$1 == n'; done
  exit 1
fi
echo "ok: every namespace-level type is declared once"

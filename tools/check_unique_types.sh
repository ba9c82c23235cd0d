#!/usr/bin/env bash
# Fails when two headers declare a class or struct of the same name in the same namespace. Such a
# pair breaks the one-definition rule: the linker may silently mix the two types' inline functions
# (it once broke command-line parsing).
set -euo pipefail
root=${1:-.}
cd "$root"
# Each type is named with the namespace open where it is declared (headers often forward-declare
# in one namespace before opening another).
listing=$(find platform shell party games common app -name '*.h' 2>/dev/null | sort | while read -r f; do
  awk -v f="$f" '
    /^namespace [A-Za-z_0-9:]+ *\{/ { ns = $2; next }
    /^\} *\/\/ *namespace/ { ns = ""; next }
    /^(class|struct) [A-Za-z_0-9]+( final)? *(:|\{)/ {
      name = $2; sub(/[:{].*/, "", name)
      print (ns == "" ? "global" : ns) "::" name, f
    }' "$f"
done)
dups=$(printf '%s\n' "$listing" | awk '{print $1}' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "These types are declared by more than one header:"
  for name in $dups; do printf '%s\n' "$listing" | awk -v n="$name" '$1 == n'; done
  exit 1
fi
echo "ok: every namespace-level type is declared once"

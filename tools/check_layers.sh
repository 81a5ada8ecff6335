#!/usr/bin/env bash
# Checks the #include lines of the layers: each folder includes only from
# itself and the folders below it, and no two modules (a .h with its .cpp)
# depend on each other, however indirectly.
#   base <- model, base <- platform, model + platform <- windows <- app
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
  [base]="base"
  [model]="base model"
  [platform]="base platform"
  [windows]="base model platform windows"
  [app]="base model platform windows app"
)
status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for layer in "${!allowed[@]}"; do
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    module=${file%.*}
    echo "$module $module" >> "$edges"
    while read -r included; do
      echo "$module ${included%.*}" >> "$edges"
      [ "${included%%/*}" = "$included" ] && continue  # a system or generated header
      folder=${included%%/*}
      if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
        echo "$file includes $included: $layer may include only from ${allowed[$layer]}"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
if ! tsort "$edges" >/dev/null 2>"$edges.loop"; then
  echo "The includes loop:"; cat "$edges.loop"
  status=1
fi
rm -f "$edges.loop"
[ $status -eq 0 ] && echo "layers: every include points down, none loops"
exit $status

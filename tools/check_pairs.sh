#!/usr/bin/env bash
# Checks that every free function of the layers is declared in the header of
# the module (a .h with its .cpp) that defines it, so that the includes, which
# the layers check reads by file, show every dependency between modules.
# Reads the code's own layout: top-level declarations and definitions start at
# column 0, and a file's own helpers are static or sit in an unnamed
# namespace closed by "}  // namespace".
#   check_pairs.sh [root]   root defaults to the source tree
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
files=()
for layer in base model platform windows app; do
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] && files+=("$file")
  done
done
[ ${#files[@]} -gt 0 ] || { echo "pairs: no sources under $PWD"; exit 1; }
awk '
  function moduleOf(file) { sub(/\.[^.\/]*$/, "", file); return file }
  function finish(  open, head, name, brace, semicolon) {
    open = index(statement, "(")
    head = substr(statement, 1, open - 1)
    brace = index(statement, "{"); semicolon = index(statement, ";")
    statement = ""
    if (open == 0 || unnamed || head ~ /=|operator/) return
    if (!match(head, /[A-Za-z_][A-Za-z0-9_:]*[ \t]*$/) || RSTART == 1) return  # no return type: a macro
    name = substr(head, RSTART); sub(/[ \t]+$/, "", name)
    if (name ~ /::/) return  # a member, declared in its class
    if (brace && (!semicolon || brace < semicolon)) defined[name] = defined[name] " " FILENAME
    else declared[name] = declared[name] " " FILENAME
  }
  FNR == 1 { statement = ""; unnamed = 0 }
  /^namespace *\{/ { unnamed = 1; next }
  /^\} *\/\/ namespace *$/ { unnamed = 0; next }
  { sub(/\/\/.*/, "") }
  statement != "" { statement = statement " " $0; if ($0 ~ /[;{]/) finish(); next }
  /^[A-Za-z_]/ && !/:[ \t]*$/ && !/^(namespace|using|typedef|static|struct|class|enum|union)[ \t]/ {
    statement = $0
    if ($0 ~ /[;{]/) finish()
  }
  END {
    for (name in declared) {
      split(declared[name], headers, " ")
      split(defined[name], sources, " ")
      for (h in headers) for (s in sources)
        if (moduleOf(headers[h]) != moduleOf(sources[s])) {
          printf "%s is declared in %s but defined in %s\n", name, headers[h], sources[s]
          bad = 1
        }
    }
    exit bad
  }
' "${files[@]}" && echo "pairs: every function is declared beside its definition"

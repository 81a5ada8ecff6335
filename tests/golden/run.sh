#!/usr/bin/env bash
# Runs one golden script through rzt-script and compares its output with the
# expected output beside it. Each run gets a fresh home folder: the contents
# of NAME.home/ when the script has one, else home/ (the default Talvo folder).
# With UPDATE_GOLDEN=1 the expected output is rewritten instead.
set -euo pipefail
driver=$1 script=$2
expected=${script%.script}.expected
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
source_home=${script%.script}.home
[ -d "$source_home" ] || source_home=$(dirname "$script")/home
[ -d "$source_home" ] && cp -r "$source_home"/. "$home"/
actual=$(HOME=$home QT_QPA_PLATFORM=offscreen "$driver" < "$script" 2>/dev/null)
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
  printf '%s\n' "$actual" > "$expected"
  exit 0
fi
diff -u "$expected" <(printf '%s\n' "$actual")

#!/usr/bin/env bash
# A script of 100,000 commands runs to its end: the driver runs one command a
# turn of the event loop, so its stack stays as deep however long the script.
# Next Trick and a dump alternate; the deal ends at trick 13, after which Next
# Trick is disabled and the dumps go on.
set -euo pipefail
driver=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
last=$({
  echo "load samples/session1.txt"
  yes $'click Button3\ndump LTNumber' | head -n 99999 || true
} | HOME=$home QT_QPA_PLATFORM=offscreen "$driver" 2>/dev/null | tail -n 1)
expected='LTNumber visible=1 enabled=1 caption="13" font=#ff0000'
[ "$last" = "$expected" ] || { printf 'last line: %s\nexpected:  %s\n' "$last" "$expected"; exit 1; }

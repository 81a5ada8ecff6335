#!/usr/bin/env bash
# Set-up, build, and start RZT. Builds only RZT and its workbook reader; the
# test command builds the rest. The sample sessions are copied into the
# sessions folder (never over a file already there) so Load File shows them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
RZT_TARGETS="rzt rzt-workbook-reader" bash "$root/tools/build.sh"
mkdir -p "$HOME/Talvo/Sessions" "$HOME/Talvo/Excels"
cp -n "$root"/samples/*.txt "$HOME/Talvo/Sessions/"
exec "${RZT_BUILD_DIR:-$root/build}/bin/rzt"

#!/usr/bin/env bash
# Set-up, build, and start RZT. The sample sessions are copied into the
# sessions folder (never over a file already there) so Load File shows them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/build.sh"
mkdir -p "$HOME/Talvo/Sessions" "$HOME/Talvo/Excels"
cp -n "$root"/samples/*.txt "$HOME/Talvo/Sessions/"
exec "${RZT_BUILD_DIR:-$root/build}/bin/rzt"

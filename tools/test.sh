#!/usr/bin/env bash
# Set-up, build, and run every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RZT_BUILD_DIR:-$root/build}
bash "$root/tools/build.sh" "$@"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing and builds RZT into build/ (or $RZT_BUILD_DIR):
# everything, or only the targets that RZT_TARGETS names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RZT_BUILD_DIR:-$root/build}
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" ${RZT_TARGETS:+--target $RZT_TARGETS}

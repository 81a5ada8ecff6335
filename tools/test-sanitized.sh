#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $RZT_ASAN_BUILD_DIR) and runs every test there, the golden
# runs of the real windows included; any report (leaks too) fails its test.
# The test that uses up every file descriptor runs only in the plain build:
# UBSan's vptr check probes memory through a pipe, and with no descriptor
# left it reports a valid object as having an invalid vptr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export RZT_BUILD_DIR=${RZT_ASAN_BUILD_DIR:-$root/build-asan}
bash "$root/tools/build.sh" -DRZT_SANITIZE=ON -DRZT_BENCH=OFF
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
ctest --test-dir "$RZT_BUILD_DIR" --output-on-failure -j "$(nproc)" -E 'TooManyOpenFiles'

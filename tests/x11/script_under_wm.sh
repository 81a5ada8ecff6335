#!/usr/bin/env bash
# Runs a script of the scripted driver (rzt-script) on its own Xvfb display
# under the openbox window manager, where windows are activated as a user
# sees them, and compares its output with the expected output beside it.
# With UPDATE_GOLDEN=1 the expected output is rewritten instead.
# Usage: script_under_wm.sh DRIVER SCRIPT HOME_TEMPLATE ARTIFACT_DIR
set -euo pipefail
driver=$1 script=$2 home_template=$3 artifacts=$4
expected=${script%.script}.expected
failure_shot=$(basename "${script%.script}").failure.png
source "$(dirname "$0")/under_wm.sh"

start_display_and_wm "$home_template"

# Built with the leak checker, the driver is checked for its own leaks, not Qt's D-Bus's.
status=0
LSAN_OPTIONS=suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS} \
  HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
  "$driver" <"$script" >"$work/actual" 2>"$work/driver.log" || status=$?
[ "$status" = 0 ] || fail "the driver ended with status $status"
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
  cp "$work/actual" "$expected"
  exit 0
fi
diff -u "$expected" "$work/actual" || fail "the output differs from $expected"

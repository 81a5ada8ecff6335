#!/usr/bin/env bash
# Runs the real rzt on its own Xvfb display under the openbox window manager
# and checks, through the X server alone, how the window manager sees the four
# windows: owners, taskbar, stacking, modality, places and minimising.
# Usage: windows_under_wm.sh RZT HOME_TEMPLATE ARTIFACT_DIR
# Leaves ARTIFACT_DIR/windows_under_wm.png, the whole screen with Help and
# About open over the main window, which shows a session with accented
# capitals, after the main window was clicked.
set -euo pipefail
rzt=$1 home_template=$2 artifacts=$3
shot=windows_under_wm.png failure_shot=windows_under_wm.failure.png
source "$(dirname "$0")/under_wm.sh"

start_rzt_under_openbox

# --- what the X server knows about a window --------------------------------

atoms() { xprop -id "$1" "$2" | sed 's/^[^=]*= *//; s/, /\n/g'; }
has_atom() { atoms "$1" "$2" | grep -qx "$3"; }
# The top-left corner of a window's frame on the screen, as "X,Y".
frame_at() {
  local x y extents
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')   # left, right, top, bottom
  IFS=', ' read -r left _ top _ <<<"$extents"
  echo "$((x - left)),$((y - top))"
}
frame_is_at() { seen=$(frame_at "$1") && [ "$seen" = "$2" ]; }
frame_is_not_at() { [ "$(frame_at "$1")" != "$2" ]; }
# Clients a taskbar lists: those the window manager manages, less those that
# ask to be skipped and the dialogs that belong to another window.
taskbar_clients() {
  local id
  for id in $(prop_ids -root _NET_CLIENT_LIST); do
    has_atom "$id" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR && continue
    if atoms "$id" _NET_WM_WINDOW_TYPE | head -1 | grep -qx _NET_WM_WINDOW_TYPE_DIALOG &&
      xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id'; then continue; fi
    echo "$id"
  done
}
# Bottom to top.
stacking() { prop_ids -root _NET_CLIENT_LIST_STACKING; }
is_above() { # WINDOW BELOW
  local order
  order=$(stacking)
  local upper lower
  upper=$(grep -nx "$(ids "$1")" <<<"$order" | cut -d: -f1)
  lower=$(grep -nx "$(ids "$2")" <<<"$order" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && ((upper > lower))
}
is_iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
# Neither gone nor ended and waiting to be reaped.
is_running() { local state; state=$(awk '{print $3}' "/proc/$1/stat") && [ "$state" != Z ]; }

expect() { # DESCRIPTION COMMAND...
  local what=$1; shift
  "$@" || fail "$what"
}
expect_owned_by_main() { # WINDOW NAME
  expect "$2 is transient for the main window" [ "$(prop_ids -id "$1" WM_TRANSIENT_FOR)" = "$(ids "$main")" ]
  expect "$2 is a dialog" has_atom "$1" _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DIALOG
}
expect_frame_at() { # WINDOW NAME X,Y
  wait_for "$2's frame at $3" frame_is_at "$1" "$3"
}

# --- driving the program as a user would -----------------------------------

# Picks the menu bar item that lies RIGHTS items right of File: click File,
# walk right with the keyboard and press Return. The first step closes the
# drop-down, which holds the keyboard until it is gone: the next keys wait.
choose_from_menu() {
  xdotool mousemove --window "$main" 15 10 click 1
  wait_for "the File drop-down" drop_down_open
  xdotool key Right
  wait_for "the File drop-down to close" not drop_down_open
  local keys=()
  for ((i = 1; i < $1; i++)); do keys+=(Right); done
  xdotool key "${keys[@]}" Return
}
click_into() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Has the window manager move a window away from where it is, as a user's
# drag would.
move_away() { # WINDOW X Y
  local before
  before=$(frame_at "$1")
  xdotool windowmove "$1" "$2" "$3"
  wait_for "a window to move away from $before" frame_is_not_at "$1" "$before"
}

readonly RESULTS=3 HELP=4 ABOUT=5   # menu bar items right of File

# --- the checks ------------------------------------------------------------

main=$(wait_window "RZT V 1.2")
expect_frame_at "$main" "the main window" 0,0
expect "the main window cannot be resized" not has_atom "$main" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_RESIZE
expect "the main window cannot be maximised" not has_atom "$main" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_MAXIMIZE_VERT
wait_for "the main window to be active" is_active "$main"

# Results: modal, owned, at the top-left corner when created, and where the
# user left it when opened again.
choose_from_menu $RESULTS
results=$(wait_window "Session Results")
expect_owned_by_main "$results" Results
expect "Results is modal" has_atom "$results" _NET_WM_STATE _NET_WM_STATE_MODAL
expect "Results is sizeable" has_atom "$results" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_RESIZE
expect_frame_at "$results" Results 0,0
expect "only the main window is on the taskbar with Results open" [ "$(taskbar_clients)" = "$(ids "$main")" ]
move_away "$results" 200 100
left_at=$(frame_at "$results")
wait_for "Results to be active" is_active "$results"
xdotool key Escape
wait_for "Results to close" is_unmapped "$results"
wait_for "the main window to be active" is_active "$main"
choose_from_menu $RESULTS
results=$(wait_window "Session Results")
expect_frame_at "$results" "Results opened again" "$left_at"
wait_for "Results to be active" is_active "$results"
xdotool key Escape
wait_for "Results to close" is_unmapped "$results"

# Help and About: owned, not modal, sizeable, at their places.
wait_for "the main window to be active" is_active "$main"
choose_from_menu $HELP
help=$(wait_window Help)
expect_frame_at "$help" Help 460,0
choose_from_menu $ABOUT
about=$(wait_window About)
expect_frame_at "$about" About 0,0
for pair in "$help Help" "$about About"; do
  read -r id name <<<"$pair"
  expect_owned_by_main "$id" "$name"
  expect "$name is not modal" not has_atom "$id" _NET_WM_STATE _NET_WM_STATE_MODAL
  expect "$name is sizeable" has_atom "$id" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_RESIZE
done
expect "only the main window is on the taskbar with Help and About open" \
  [ "$(taskbar_clients)" = "$(ids "$main")" ]

# Moved away, then activated again (Help by a click into it, About by choosing
# it from the menu once more): each jumps back to its place.
for case in "$help Help 300 400 460,0" "$about About 1020 750 0,0"; do
  read -r id name x y place <<<"$case"
  move_away "$id" "$x" "$y"
  click_into "$main" 300 260
  wait_for "the main window to be active, $name open" is_active "$main"
  if [ "$name" = Help ]; then click_into "$id" 40 40; else choose_from_menu $ABOUT; fi
  wait_for "$name to be active" is_active "$id"
  expect_frame_at "$id" "$name activated again" "$place"
done

# A session whose names have accented capitals, for the screenshot. It is
# loaded after the menu walks above, whose keys a focused button would take,
# with About moved off the File menu meanwhile.
source "$(dirname "$0")/sessions.sh"
move_away "$about" 1020 750
write_session accented "$work/accented.txt"
load_session "$work/accented.txt"
click_into "$about" 40 40
expect_frame_at "$about" "About activated after the load" 0,0

# A click into the main window activates it (nothing blocks it), and both
# windows stay above it.
click_into "$main" 300 260
wait_for "the main window to be active" is_active "$main"
wait_for "Help to stay above the main window" is_above "$help" "$main"
wait_for "About to stay above the main window" is_above "$about" "$main"
mkdir -p "$artifacts"
import -window root "$artifacts/$shot"

# Minimising the main window minimises both; restoring it brings them back.
xdotool windowminimize "$main"
wait_for "Help to be minimised with the main window" is_iconic "$help"
wait_for "About to be minimised with the main window" is_iconic "$about"
xdotool windowactivate "$main"
wait_for "Help to come back with the main window" is_mapped "$help"
wait_for "About to come back with the main window" is_mapped "$about"

# Closing the main window ends the program normally, the other two open.
wait_for "the main window to be active" is_active "$main"
xdotool key alt+F4
wait_for "rzt to end when its main window is closed" not is_running "$rzt_pid"
status=0
wait "$rzt_pid" || status=$?
[ "$status" = 0 ] || fail "rzt ended with status $status: $(cat "$work/rzt.log")"
echo "ok: screenshot in $artifacts/$shot"

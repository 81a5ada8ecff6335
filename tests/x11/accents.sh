#!/usr/bin/env bash
# Runs the real rzt on its own Xvfb display under openbox, loads a session
# whose capitals are plain, then the same session with accents on them, and
# checks by the screen's pixels that the accents show whole above the
# capitals: in South's name (12 pt) and in a bidding line (8 pt).
# Usage: accents.sh RZT HOME_TEMPLATE ARTIFACT_DIR
# Leaves ARTIFACT_DIR/accents_plain.png and accents_accented.png, the main
# window with each session loaded.
rzt=$1 home_template=$2 artifacts=$3
failure_shot=accents.failure.png
source "$(dirname "$0")/under_wm.sh"
source "$(dirname "$0")/sessions.sh"

# Where a caption lies in the main window's area below the menu bar: its
# label's columns and the rows from a little above the label to its bottom.
readonly SOUTH_NAME="338 471 400 26"   # LSouth at (338, 477), 12 pt, 20 high
readonly BIDDING_LINE="791 131 107 19" # inside the first bidding text cell at (790, 130), 109 x 21
readonly CLIENT_HEIGHT=675
# The acute, dieresis, ring and dot rise this many rows above the capitals'
# top at 8 pt and more at 12 pt; a label that clips at its line's top shows
# one.
readonly ACCENT_ROWS=3

# The first row that holds ink in an area of a window's screenshot, counted
# from the area's top.
first_ink_row() { # SHOT "X Y WIDTH HEIGHT"
  local x y w h menu box
  read -r x y w h <<<"$2"
  menu=$(($(identify -format %h "$1") - CLIENT_HEIGHT))
  box=$(convert "$1" -crop "${w}x${h}+${x}+$((y + menu))" +repage -fuzz 15% -format %@ info:)
  [[ $box =~ ^[0-9]+x[0-9]+\+[0-9]+\+([0-9]+)$ ]] || fail "no ink in the area $2 of $1 ($box)"
  echo "${BASH_REMATCH[1]}"
}

expect_accents_whole() { # NAME AREA
  local capitals accents
  capitals=$(first_ink_row "$artifacts/accents_plain.png" "$2")
  accents=$(first_ink_row "$artifacts/accents_accented.png" "$2")
  ((capitals >= ACCENT_ROWS)) || fail "$1: the area starts too close above the capitals (row $capitals)"
  ((capitals - accents >= ACCENT_ROWS)) ||
    fail "$1: the accents rise $((capitals - accents)) rows above the capitals, not $ACCENT_ROWS: they are clipped"
}

start_rzt_under_openbox
main=$(wait_window "RZT V 1.2")
wait_for "the main window to be active" is_active "$main"
mkdir -p "$artifacts"
for kind in plain accented; do
  write_session "$kind" "$work/$kind.txt"
  load_session "$work/$kind.txt"
  import -window "$main" "$artifacts/accents_$kind.png"
done
expect_accents_whole "South's name" "$SOUTH_NAME"
expect_accents_whole "the bidding line" "$BIDDING_LINE"
echo "ok: screenshots in $artifacts/accents_plain.png and accents_accented.png"

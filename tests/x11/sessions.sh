# Sourced by the x11 tests, after their set-up: sessions with and without
# accents on their capitals, and loading one as a user would. Needs $work,
# $main and the waits of the set-up.

# The first sample session with capitals in South's and West's names and in
# deal 1's first bidding line, all accented (É, Ö, Å, Ż, Ł) or all plain.
write_session() { # accented|plain FILE
  local south="ÉMILE ÖLUND ÅNGSTRÖM" west="ŁUKASZ ŻAK" bidding="ÅÉÖŻ ÅÉÖŻ"
  awk -v south="$south" -v west="$west" -v bidding="$bidding" '
    /^South / && !named["South"]++ { $0 = "South  " south " (5109)" }
    /^West / && !named["West"]++ { $0 = "West   " west " (1935)" }
    /^Contract and bidding$/ && !bid++ { print; getline; print; getline; $0 = bidding }
    { print }' "$(dirname "${BASH_SOURCE[0]}")/../../samples/session1.txt" >"$2"
  [ "$1" = accented ] || sed -i 's/É/E/g; s/Ö/O/g; s/Å/A/g; s/Ż/Z/g; s/Ł/L/g' "$2"
}

# Loads a session by its file name from the sessions folder, where the file
# dialog opens: File, Load File, the name typed in. Waits until the dialog is
# gone and the main window is active and painted again, showing other than
# before the load: the session must differ on screen from the one before.
load_session() { # FILE
  mkdir -p "$work/home/Talvo/Sessions"
  cp "$1" "$work/home/Talvo/Sessions/"
  import -window "$main" "$work/before-load.png"
  xdotool mousemove --window "$main" 15 10 click 1
  wait_for "the File drop-down" drop_down_open
  xdotool key Down Return
  local dialog
  dialog=$(wait_window Open)
  wait_for "the file dialog to be active" is_active "$dialog"
  xdotool type --delay 20 "$(basename "$1")"
  xdotool key Return
  wait_for "the file dialog to close" is_unmapped "$dialog"
  wait_for "the main window to be active after the load" is_active "$main"
  wait_for "the main window to be painted after the load" window_repainted "$main" "$work/before-load.png"
}

same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
# A window that shows other than BEFORE and whose look no longer changes:
# two screenshots a moment apart agree.
window_repainted() { # WINDOW BEFORE
  import -window "$1" "$work/settled1.png" && not same_pixels "$2" "$work/settled1.png" &&
    sleep 0.2 && import -window "$1" "$work/settled2.png" && same_pixels "$work/settled1.png" "$work/settled2.png"
}

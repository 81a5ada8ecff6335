# Sourced by the tests that run on their own Xvfb display under the openbox
# window manager. start_display_and_wm starts both and a watchdog, and
# start_rzt_under_openbox the real rzt after them; wait_for retries a check
# until it holds; fail reports what went wrong with the logs and a
# screenshot; and what the X server knows about rzt's windows. All that was
# started ends when the sourcing script exits. The sourcing script sets
# `artifacts` (the folder for the failure's screenshot) and `failure_shot`
# (its file name), and `rzt` and `home_template` to start rzt; it may log to
# "$work/NAME.log" (shown on a failure) and add its own processes to `pids`.
# Nothing here waits a fixed time: every wait is for a condition, bounded by
# a deadline generous enough for a machine busy with other builds.
set -euo pipefail
deadline=${RZT_X11_DEADLINE:-180}   # seconds for the whole run
wait_limit=60                        # seconds for any one thing to happen

work=$(mktemp -d)
exec {stderr}>&2   # for the deadline's message, which may come while a check is silenced
pids=()
cleanup() {
  local status=$?
  [ -e "$work/late" ] && echo "FAIL: the run passed its deadline of ${deadline}s" >&"$stderr"
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "$(basename "$log" .log)'s output:" >&2; cat "$log" >&2; }
  done
  if [ -n "${DISPLAY:-}" ] && mkdir -p "$artifacts" && import -window root "$artifacts/$failure_shot" 2>/dev/null; then
    echo "the screen at the failure: $artifacts/$failure_shot" >&2
  fi
  exit 1
}
not() { ! "$@"; }

# Retries a command until it succeeds, for at most $wait_limit seconds. A
# check may leave what it last saw in $seen for the failure message.
wait_for() {
  local what=$1; shift
  local end=$((SECONDS + wait_limit))
  seen=
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < end)) || fail "timed out waiting for $what${seen:+ (last seen: $seen)}"
    sleep 0.1
  done
}

# Starts Xvfb on a free display and openbox on it, sets DISPLAY and makes
# $work/home, a copy of HOME_TEMPLATE, and $work/runtime for the program.
start_display_and_wm() { # HOME_TEMPLATE
  # Xvfb picks a free display number itself and writes it to the pipe once
  # ready. Without -noreset the server resets whenever its last client
  # leaves, and drops a client that connects meanwhile: a check's xprop
  # leaving as openbox connected killed openbox.
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  local number
  read -r -t "$wait_limit" number <"$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$number

  # A watchdog: past the deadline the X server goes, so that no X call can
  # hang, and the run fails.
  trap 'exit 1' TERM
  (trap - TERM; sleep "$deadline"; touch "$work/late"; kill -TERM $$; kill "${pids[0]}") >/dev/null 2>&1 {stderr}>&- &
  pids+=($!)

  mkdir "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  cp -r "$1"/. "$work/home"/

  # openbox with its packaged settings (Alt+F4 closes), whatever the user's
  # are. The program starts once openbox has run its start-up command, at
  # the end of its own start, not as soon as it claims the screen: started
  # that early, the main window was, rarely, never shown.
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    openbox --sm-disable --startup "touch $work/openbox-started" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox to start" test -e "$work/openbox-started"
}

# The real rzt under openbox, on a copy of $home_template.
start_rzt_under_openbox() {
  start_display_and_wm "$home_template"
  # Built with the leak checker, rzt is checked for its own leaks, not Qt's D-Bus's.
  LSAN_OPTIONS=suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS} \
    HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$rzt" >"$work/rzt.log" 2>&1 &
  rzt_pid=$!
  pids+=("$rzt_pid")
}

# --- what the X server knows about a window --------------------------------

is_mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_unmapped() { ! is_mapped "$1"; }
# The client window of a mapped top-level of rzt with this exact title.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xprop -id "$id" WM_CLASS | grep -q '"rzt"' && { echo "$id"; return 0; }
  done
  return 1
}
# A drop-down menu is an override-redirect window of rzt.
drop_down_open() {
  local id
  for id in $(xdotool search --onlyvisible --class '^rzt$' 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# Window ids as decimal numbers, so that xprop's and xdotool's forms compare.
ids() { local id; for id in "$@"; do printf '%d\n' "$id"; done; }
prop_ids() { xprop "$@" | grep -o '0x[0-9a-f]*' | while read -r id; do ids "$id"; done; }
active_window() { prop_ids -root _NET_ACTIVE_WINDOW; }
is_active() { [ "$(active_window)" = "$(ids "$1")" ]; }
# A window the window manager has taken on: listed, framed and given the
# actions it allows, so that what it says of the window can be checked.
is_managed() {
  prop_ids -root _NET_CLIENT_LIST | grep -qx "$(ids "$1")" &&
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q = &&
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q =
}
# Waits for rzt's window with this title and prints its id.
wait_window() {
  wait_for "the window \"$1\"" window_named "$1"
  local id
  id=$(window_named "$1")
  wait_for "openbox to manage the window \"$1\"" is_managed "$id"
  echo "$id"
}

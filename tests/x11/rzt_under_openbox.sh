# Sourced by the x11 tests: runs the real rzt on its own Xvfb display under
# the openbox window manager, and the waits, failures and user actions the
# tests share. Before sourcing, set rzt, home_template, artifacts and
# failure_shot; deadline and wait_limit may be set too. Then call
# start_rzt_under_openbox.
set -euo pipefail
deadline=${deadline:-${RZT_X11_DEADLINE:-90}}   # seconds for the whole run
wait_limit=${wait_limit:-20}                    # seconds for any one thing to happen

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
  [ -s "$work/rzt.log" ] && { echo "rzt's output:" >&2; cat "$work/rzt.log" >&2; }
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

# The display, the window manager and the program; the home folder is a copy
# of the template.
start_rzt_under_openbox() {
  # Xvfb picks a free display number itself and writes it to the pipe once ready.
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  local number
  read -r -t "$wait_limit" number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$number

  # A watchdog: past the deadline the X server goes, so that no X call can
  # hang, and the run fails.
  trap 'exit 1' TERM
  (trap - TERM; sleep "$deadline"; touch "$work/late"; kill -TERM $$; kill "${pids[0]}") >/dev/null 2>&1 {stderr}>&- &
  pids+=($!)

  mkdir "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  cp -r "$home_template"/. "$work/home"/

  # openbox with its packaged settings (Alt+F4 closes), whatever the user's are.
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox" wm_running

  # Built with the leak checker, rzt is checked for its own leaks, not Qt's D-Bus's.
  LSAN_OPTIONS=suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS} \
    HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$rzt" >"$work/rzt.log" 2>&1 &
  rzt_pid=$!
  pids+=("$rzt_pid")
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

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
wait_window() {
  wait_for "the window \"$1\"" window_named "$1"
  window_named "$1"
}
# Window ids as decimal numbers, so that xprop's and xdotool's forms compare.
ids() { local id; for id in "$@"; do printf '%d\n' "$id"; done; }
prop_ids() { xprop "$@" | grep -o '0x[0-9a-f]*' | while read -r id; do ids "$id"; done; }
active_window() { prop_ids -root _NET_ACTIVE_WINDOW; }
is_active() { [ "$(active_window)" = "$(ids "$1")" ]; }

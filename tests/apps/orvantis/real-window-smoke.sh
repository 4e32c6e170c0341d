#!/usr/bin/env bash
# The real orvantis program on a real X server, used as a person uses it: its windows lie on the
# screen, a click on the File caption opens the menu, and File > Exit ends the host with exit code 0,
# its kernel and its shared blocks gone. Skipped (77) where Xvfb or xdotool cannot run.
#
#     real-window-smoke.sh path/to/orvantis
set -uo pipefail

readonly skip=77
readonly screen_width=1280 screen_height=800
readonly program=${1:?usage: real-window-smoke.sh path/to/orvantis}

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*" >&2; exit "$skip"; }

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

root=$(mktemp -d "${TMPDIR:-/tmp}/orvantis-smoke-XXXXXX") || fail "no temporary folder"
session="smoke-$$"
xvfb=-1 host=-1
session_blocks() { ls /dev/shm 2>/dev/null | grep "^orvantis\.$session\." || true; }
# A host killed on a failure leaves its blocks: they are this test's, and go too.
cleanup() {
  for process in "$host" "$xvfb"; do
    [ "$process" -gt 0 ] && kill -9 "$process" 2>/dev/null
  done
  wait 2>/dev/null
  for block in $(session_blocks); do rm -f "/dev/shm/$block"; done
  rm -rf "$root"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed; it is run anew each time.
within() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp 3>"$root/display" \
  2>"$root/xvfb.log" &
xvfb=$!
within 50 test -s "$root/display" || skip "Xvfb could not start: $(tail -n 3 "$root/xvfb.log")"
export DISPLAY=":$(head -n 1 "$root/display")"
xdotool getdisplaygeometry >/dev/null 2>&1 || skip "xdotool cannot reach the X server $DISPLAY"

mkdir -p "$root/home/.config" "$root/runtime"
chmod 0700 "$root/runtime"
env -u WAYLAND_DISPLAY HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
  XDG_RUNTIME_DIR="$root/runtime" ORVANTIS_SESSION="$session" QT_QPA_PLATFORM=xcb \
  "$program" >"$root/host.out" 2>"$root/host.err" &
host=$!

host_windows() { xdotool search --onlyvisible --pid "$host" 2>/dev/null; }
main_window() {
  xdotool search --all --onlyvisible --pid "$host" --name '^Orvantis$' 2>/dev/null | head -n 1
}
has_main_window() { [ -n "$(main_window)" ]; }
within 150 has_main_window || fail "no main window within 15 s: $(cat "$root/host.err")"
main=$(main_window)
# Windows the host opens after its main one (editors, views) have a moment to appear.
sleep 1

for window in $(host_windows); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  name=$(xdotool getwindowname "$window")
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] &&
    [ $((Y + HEIGHT)) -le "$screen_height" ] ||
    fail "\"$name\" lies at $X,$Y ${WIDTH}x$HEIGHT, off the ${screen_width}x$screen_height screen"
done

# The menu bar is the main window's top row, its File caption first; the menu opens just below it.
eval "$(xdotool getwindowgeometry --shell "$main")"
readonly caption_x=$((X + 15)) caption_y=$((Y + 10))
open_file_menu() { xdotool mousemove "$caption_x" "$caption_y" click 1; }
file_menu_shown() {
  local window
  for window in $(host_windows); do
    [ "$window" = "$main" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X" -le "$caption_x" ] && [ "$Y" -gt "$caption_y" ] && [ "$Y" -le $((caption_y + 40)) ] && return 0
  done
  return 1
}
file_menu_gone() { ! file_menu_shown; }
open_file_menu
within 30 file_menu_shown || fail "a click on the File caption opened no menu"
xdotool key Escape
within 30 file_menu_gone || fail "Escape left the menu open"

# File > Exit by its access key in the open menu.
open_file_menu
within 30 file_menu_shown || fail "the File menu did not open again"
xdotool key x
host_ended() { ! kill -0 "$host" 2>/dev/null; }
within 100 host_ended || fail "the host did not end within 10 s of File > Exit"
wait "$host"
code=$?
host=-1
[ "$code" -eq 0 ] || fail "the host ended with $code: $(cat "$root/host.err")"

left=$(session_blocks)
[ -z "$left" ] || fail "the host left its shared blocks: $left"
peers=$(ls "$root/runtime/orvantis/$session" 2>/dev/null | grep '^peer-' || true)
[ -z "$peers" ] || fail "processes of the host's session still listen: $peers"
echo "the host opened on the screen, showed its File menu and ended through File > Exit"

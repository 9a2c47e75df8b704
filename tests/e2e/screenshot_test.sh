#!/usr/bin/env bash
# The main window in a real X server (Xvfb with openbox): Image1's area shows
# the wing diagram, clipped to 249 x 401; the window carries the application
# icon; on a screen scaled twice (QT_SCALE_FACTOR=2) it is twice as large.
# Usage: scripts/lib/with-x --screen 1600x1200x24 screenshot_test.sh
#        QUELLAR_PROGRAM SCREENSHOT_CHECK
set -euo pipefail
app=$1 check=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_x xdotool xprop import

# start_program SCALE: starts the program and sets $wid to its main window.
start_program() {
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1) ||
    fail "no window appeared: $(cat "$work/app.log")"
}
stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}

start_program 1
# The window may still be painting: retry the screenshot a few times.
for attempt in $(seq 10); do
  sleep 0.3
  import -window "$wid" "$work/window.png"
  if "$check" "$work/window.png" >"$work/check.log"; then break; fi
  [ "$attempt" -lt 10 ] || { cat "$work/check.log"; fail "the picture area is wrong"; }
done
cat "$work/check.log"

# The window icon: the application icon, in its 32-pixel size among others.
# Read the whole property first: with pipefail, grep -q quitting at the first
# match would make xprop die of SIGPIPE on the long icon data.
xprop -id "$wid" _NET_WM_ICON >"$work/icon.txt"
grep -q 'Icon (32 x 32)' "$work/icon.txt" || fail "the window has no 32 x 32 icon"
echo "window icon set"
width1=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1/p')
height1=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\2/p')
stop_program

start_program 2
sleep 0.5
width2=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1/p')
height2=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\2/p')
[ "$width1" = 627 ] || fail "window is $width1 pixels wide, not 627"
[ "$width2" = $((2 * width1)) ] && [ "$height2" = $((2 * height1)) ] ||
  fail "scaled twice the window is ${width2}x$height2, not twice ${width1}x$height1"
echo "window ${width1}x$height1, scaled twice ${width2}x$height2"
stop_program

#!/usr/bin/env bash
# The desktop program in a real X server with a window manager, driven from
# the keyboard as a user would: calculate, read the results back through the
# clipboard, provoke an error, open and close the about window, clear, and
# leave through the menu with exit code 0; then once more, leaving by Alt+F4.
# Usage: scripts/lib/with-x desktop_e2e.sh PATH_TO_QUELLAR (its X session:
# Xvfb with openbox, 1280 x 1024).
set -euo pipefail

app=$(realpath "${1:?usage: desktop_e2e.sh PATH_TO_QUELLAR}")
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_x xdotool xclip xprop xwininfo

LC_ALL=C "$app" 2>"$work/app.err" &
app_pid=$!
pids+=("$app_pid")

main=""
wait_until 20 sh -c "xdotool search --onlyvisible --name '^VU Vav QUELLAR\$'" ||
  fail "the main window did not appear"
main=$(find_window '^VU Vav QUELLAR$')
activate "$main" "the main window"

# The outer corner of a window's frame, "x,y".
frame_corner() {
  local x y left top
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)),$((y - top))"
}
export -f frame_corner
wait_until 10 sh -c "[ \"\$(xprop -id $main _NET_FRAME_EXTENTS)\" != '' ]" || true
if ! wait_until 10 bash -c "[ \"\$(frame_corner $main)\" = 206,117 ]"; then
  fail "the main window's frame is at $(frame_corner "$main"), not 206,117"
fi
echo "ok: main window frame at 206,117"

# The text of the focused box: select all and copy.
read_box() { clipboard_after ctrl+a ctrl+c; }

expect_box() {  # expect_box WHAT EXPECTED
  local got
  got=$(read_box)
  [ "$got" = "$2" ] || fail "$1: expected '$2', got '$got'"
  echo "ok: $1 = '$got'"
}

# The focus starts in Edit4; Edit5, then Edit1 follow.
key Tab Tab
type_text 300; key Tab
type_text 200; key Tab
type_text 500; key Tab
key Return                       # Calcular has the focus
key Tab Tab                      # Limpar, then Edit4
expect_box "normal CG" "296.666666666667"
key Tab
expect_box "forward CG" "267"

# An invalid root: an error box captioned with the title, dismissed by Enter.
key Tab                          # Edit1, its text selected
type_text abc
key Tab Tab Tab Return           # Edit2, Edit3, Calcular
wait_until 10 sh -c "xdotool search --onlyvisible --name '^quellar\$'" ||
  fail "no error box captioned 'quellar'"
echo "ok: error box shown"
key Return
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^quellar\$'" ||
  fail "the error box did not close"
wait_until 10 active_is "$main" ||
  fail "the main window is not active after the error box"
key Tab Tab                      # from Calcular: Limpar, Edit4
expect_box "normal CG kept after the error" "296.666666666667"

# The about window: Esc leaves it open, the window manager's close ends it.
key alt+s
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Sobre\$'" ||
  fail "the about window did not appear"
key Escape Return
sleep 0.3
[ -n "$(find_window '^Sobre$')" ] || fail "Esc or Enter closed the about window"
key alt+F4
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Sobre\$'" ||
  fail "Alt+F4 did not close the about window"
kill -0 "$app_pid" 2>/dev/null || fail "closing the about window ended the program"
wait_until 10 active_is "$main" ||
  fail "the main window is not active after the about window"
echo "ok: about window"

# Clear from Limpar: every box empty, the focus in Edit1.
key shift+Tab                           # from Edit4 back to Limpar
key Return
type_text 7
expect_box "Edit1 after Limpar" "7"
key shift+Tab shift+Tab                 # Edit5, Edit4
expect_box "Edit4 after Limpar" ""

# Leave through the menu: Menu, Sair.
key alt+m
sleep 0.2
key s
wait_until 10 sh -c "! kill -0 $app_pid" || fail "the program did not end after Menu, Sair"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status after Menu, Sair"
echo "ok: ended through the menu with exit code 0"

# Alt+F4, here taken by the window manager as its close command: exit code 0.
LC_ALL=C "$app" 2>"$work/app.err" &
app_pid=$!
pids+=("$app_pid")
wait_until 20 sh -c "xdotool search --onlyvisible --name '^VU Vav QUELLAR\$'" ||
  fail "the main window did not appear a second time"
main=$(find_window '^VU Vav QUELLAR$')
activate "$main" "the main window"
key alt+F4
wait_until 10 sh -c "! kill -0 $app_pid" || fail "the program did not end after Alt+F4"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status after Alt+F4"
echo "ok: ended through Alt+F4 with exit code 0"

#!/usr/bin/env bash
# scripts/lib/with-x: the command runs with DISPLAY set and openbox managing
# the screen; its exit status comes back; two sessions at once get displays
# of their own; once it returns, its X server no longer answers.
# Usage: with_x_test.sh PATH_TO_WITH_X. Exits 77 (skipped) when Xvfb cannot
# start.
set -uo pipefail
with_x=${1:?usage: with_x_test.sh PATH_TO_WITH_X}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# session NAME: records the display and the window manager's name, then
# waits a little so that two sessions overlap, and exits 3.
session() {
  "$with_x" sh -c "echo \"\$DISPLAY\" >'$work/$1.display'
    wm=\$(xprop -root _NET_SUPPORTING_WM_CHECK | sed 's/.*# //')
    xprop -id \"\$wm\" _NET_WM_NAME >'$work/$1.wm'
    sleep 1; exit 3" >"$work/$1.log" 2>&1
}
session a &
a=$!
session b &
b=$!
status_a=0 status_b=0
wait "$a" || status_a=$?
wait "$b" || status_b=$?
for s in "a:$status_a" "b:$status_b"; do
  [ "${s#*:}" != 77 ] || { echo "SKIP: $(cat "$work/${s%%:*}.log")"; exit 77; }
  [ "${s#*:}" = 3 ] || fail "session ${s%%:*} ended with ${s#*:}, not 3: $(cat "$work/${s%%:*}.log")"
done

display_a=$(cat "$work/a.display") display_b=$(cat "$work/b.display")
[ -n "$display_a" ] && [ "$display_a" != "$display_b" ] ||
  fail "two sessions on display '$display_a' and '$display_b'"
for s in a b; do
  grep -qi openbox "$work/$s.wm" || fail "session $s: the window manager is not openbox: $(cat "$work/$s.wm")"
done
for d in "$display_a" "$display_b"; do
  ! xprop -display "$d" -root >/dev/null 2>&1 || fail "the X server on $d still answers"
done
echo "ok: sessions on $display_a and $display_b with openbox, exit status 3 returned, both ended"

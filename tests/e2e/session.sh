# Shared by the end-to-end scripts that drive the desktop program in a real
# X session (scripts/lib/with-x): a scratch folder, the processes to end on
# exit, failing with the program's standard error, waiting, the keyboard,
# the windows and the clipboard through xdotool and xclip. Sourced, not run; the caller sets
# `set -euo pipefail` first.

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/app.err" ] && { echo "--- program's standard error:" >&2; cat "$work/app.err" >&2; }
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# require_x TOOL...: fails unless every TOOL is installed and DISPLAY is set.
require_x() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (./scripts/test installs it)"
  done
  [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run this under scripts/lib/with-x"
}

key() { xdotool key --delay 30 "$@"; sleep 0.05; }
type_text() { xdotool type --delay 30 "$1"; }
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# active_is WINDOW: whether WINDOW (an X window id) has the focus.
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
export -f active_is

# activate WINDOW WHAT: brings WINDOW to the front and fails with "WHAT is
# not active" unless it has the focus within 10 seconds.
activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  wait_until 10 active_is "$1" || fail "$2 is not active"
}

# clipboard_after KEY...: the clipboard's text after pressing KEYs, over a
# marker put on it first; nothing when the keys copy nothing (an empty box).
clipboard_after() {
  local marker="marker-$RANDOM"
  printf "%s" "$marker" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  pids+=($!)
  wait_until 5 sh -c "[ \"\$(xclip -o -selection clipboard)\" = $marker ]" || fail "xclip"
  key "$@"
  if wait_until 3 sh -c "[ \"\$(xclip -o -selection clipboard)\" != $marker ]"; then
    xclip -o -selection clipboard
  fi
}

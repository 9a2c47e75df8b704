#!/usr/bin/env bash
# Started without a usable display, the desktop program ends with exit code
# 1 and one line on standard error: no crash, no core dump.
set -uo pipefail
app=${1:?usage: no_display_test.sh PATH_TO_QUELLAR}
status_all=0

check() {  # check WHAT ENV-ARGS...
  local what=$1 err status lines
  shift
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: $what: exit code $status, $lines lines on standard error:" >&2
    printf '%s\n' "$err" >&2
    status_all=1
  else
    echo "ok: $what: $err"
  fi
}

check "no display named"
# A display that no server answers (the socket directory does not hold it).
check "display that does not answer" DISPLAY=:7391 XDG_RUNTIME_DIR=/tmp
exit $status_all

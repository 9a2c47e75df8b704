#!/usr/bin/env bash
# `quellar --help` and `--version` answer in Portuguese on standard output
# without a display (no window, exit 0); an option the program does not know
# is a usage error (exit 2, the usage on standard error), never a file the
# designer fails to open.
# Usage: command_line_test.sh PATH_TO_QUELLAR VERSION
set -uo pipefail
app=${1:?usage: command_line_test.sh PATH_TO_QUELLAR VERSION}
version=${2:?usage: command_line_test.sh PATH_TO_QUELLAR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check WHAT STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: the exit status,
# and a grep -E pattern each stream must match ('^$': empty).
check() {
  local what=$1 want=$2 out_pattern=$3 err_pattern=$4 status
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne "$want" ]; then
    echo "FAIL: $what: exit status $status, not $want" >&2
    failed=1
  elif ! { [ "$out_pattern" = '^$' ] && [ ! -s "$work/out" ]; } &&
    ! grep -Eq "$out_pattern" "$work/out"; then
    echo "FAIL: $what: standard output does not match $out_pattern:" >&2
    cat "$work/out" >&2
    failed=1
  elif ! { [ "$err_pattern" = '^$' ] && [ ! -s "$work/err" ]; } &&
    ! grep -Eq "$err_pattern" "$work/err"; then
    echo "FAIL: $what: standard error does not match $err_pattern:" >&2
    cat "$work/err" >&2
    failed=1
  else
    echo "ok: $what"
  fi
}

check "--help" 0 '^Uso: quellar \[ARQUIVO\.quellar\]$' '^$' --help
check "--help in Portuguese" 0 'mostra esta ajuda e sai' '^$' --help
check "--version" 0 "^quellar ${version//./\\.}\$" '^$' --version
check "an unknown option" 2 '^$' 'opção desconhecida ou mal usada: --ajuda' --ajuda
check "--help with more arguments" 2 '^$' "^Veja 'quellar --help'\.\$" --help asa.quellar
exit $failed

#!/usr/bin/env bash
# What the README tells a new user to run works on a fresh clone, in its
# order: ./scripts/run builds and starts the program; then the README's
# `cmake --install DIR` installs both programs and ./scripts/package makes the
# package it names without building again. ./scripts/run leaves the test
# build directory (configured here as ./scripts/test does) alone.
# The clone holds the source's committed state (HEAD), not uncommitted edits.
# Usage: fresh_clone_test.sh SOURCE_DIR
# Exits 77 (skipped) when SOURCE_DIR is not a git checkout.
set -euo pipefail
src=$1
command -v git >/dev/null && git -C "$src" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "SKIP: $src is not a git checkout"; exit 77; }

work=$(mktemp -d)
run_pid=""
cleanup() {
  [ -z "$run_pid" ] || { kill "$run_pid" 2>/dev/null; wait "$run_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

git clone -q "$src" "$work/quellar"
cd "$work/quellar"
readme=README.md

# The build directory of ./scripts/test, configured only.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLAR_BUILD_TESTS=ON >/dev/null
test_cache=$(md5sum build/CMakeCache.txt)

# ./scripts/run, until it has started the program (it replaces itself with
# it), on the offscreen platform.
QT_QPA_PLATFORM=offscreen ./scripts/run >"$work/run.log" 2>&1 &
run_pid=$!
program=$(realpath -m "$work/quellar/build-release/bin/quellar")
until [ "$(readlink "/proc/$run_pid/exe" 2>/dev/null)" = "$program" ]; do
  kill -0 "$run_pid" 2>/dev/null || { cat "$work/run.log"; fail "./scripts/run ended first"; }
  sleep 0.5
done
sleep 1
kill -0 "$run_pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended at once"; }
kill "$run_pid"
wait "$run_pid" 2>/dev/null || true
run_pid=""
echo "ok: ./scripts/run built and started $program"
[ "$(md5sum build/CMakeCache.txt)" = "$test_cache" ] ||
  fail "./scripts/run reconfigured build, the build directory of ./scripts/test"
[ ! -e build/.ninja_log ] || fail "./scripts/run built in build, the build directory of ./scripts/test"

# The README's installation without a package, into a scratch prefix.
install_dir=$(grep -o 'cmake --install [^ `]*' "$readme" | head -n 1 | cut -d' ' -f3)
[ -n "$install_dir" ] || fail "the README names no 'cmake --install' command"
cmake --install "$install_dir" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install $install_dir after ./scripts/run"; }
[ -x "$work/prefix/bin/quellar" ] || fail "cmake --install $install_dir installed no quellar"
answer=$("$work/prefix/bin/quellar-cg" 300 200 500) || fail "the installed quellar-cg failed"
[ "$answer" = $'CG Normal (mm): 296.666666666667\nCG Adiantado (mm): 267' ] ||
  fail "the installed quellar-cg answered: $answer"
echo "ok: cmake --install $install_dir installs both programs"

# ./scripts/package makes the file the README names (for this machine's
# architecture), from the build of ./scripts/run without building anew.
deb=$(sed -n 's/^\.\/scripts\/package .*# makes \([^ ]*\.deb\)$/\1/p' "$readme")
[ -n "$deb" ] || fail "the README names no package made by ./scripts/package"
deb=${deb%_*.deb}_$(dpkg --print-architecture).deb
./scripts/package >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "./scripts/package"; }
[ -f "$deb" ] || fail "./scripts/package made no $deb: $(tail -n 3 "$work/package.log")"
grep -q '^\[[0-9]*/[0-9]*\] \(Building\|Linking\)' "$work/package.log" &&
  fail "./scripts/package built again after ./scripts/run: $(grep -m 3 Building "$work/package.log")"
echo "ok: ./scripts/package made $deb from the same build"

#!/usr/bin/env bash
# scripts/lib/common.sh names the clang runtime package after the major
# version of the clang found on PATH, whatever that version is.
# Usage: clang_runtime_package_test.sh PATH_TO_COMMON_SH
set -euo pipefail
common=${1:?usage: clang_runtime_package_test.sh PATH_TO_COMMON_SH}
source "$common"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
status=0
for case in "14.0.6 libclang-rt-14-dev" "16.0.6 libclang-rt-16-dev" "19 libclang-rt-19-dev"; do
  version=${case% *} expected=${case#* }
  printf '#!/bin/sh\n[ "$1" = -dumpversion ] && echo %s\n' "$version" >"$fake/clang"
  chmod +x "$fake/clang"
  got=$(PATH="$fake:$PATH" clang_runtime_package)
  if [ "$got" = "$expected" ]; then
    echo "ok: clang $version: $got"
  else
    echo "FAIL: clang $version: expected $expected, got '$got'"
    status=1
  fi
done
exit $status

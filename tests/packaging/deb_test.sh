#!/usr/bin/env bash
# cpack -G DEB makes a Debian package of the installed tree whose dependencies
# come from the programs' shared libraries: Qt 6 and libjpeg for the desktop
# program, the C++ runtime for both; the desktop program's also depends on
# Liberation Sans. The package carries its licence and changelog and passes
# lintian without errors (its warnings are printed).
# Usage: deb_test.sh BUILD_DIR WITH_UI(0|1)
# Exits 77 (skipped) when dpkg-shlibdeps, file or lintian is not installed.
set -euo pipefail
build=$1 with_ui=$2

for tool in dpkg-shlibdeps dpkg-deb file lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/quellar_*.deb)
fail() { echo "FAIL: $*"; exit 1; }

# The README names the file ./scripts/package makes with the same CPack
# configuration (for this machine's architecture).
readme=$(dirname "$0")/../../README.md
named=$(sed -n 's/^\.\/scripts\/package .*# makes [^ ]*\/\([^ /]*\.deb\)$/\1/p' "$readme")
[ -n "$named" ] || fail "the README names no package made by ./scripts/package"
[ "${named%_*.deb}_$(dpkg --print-architecture).deb" = "$(basename "$deb")" ] ||
  fail "the README names $named, cpack makes $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/quellar-cg$' <<<"$contents" || fail "no /usr/bin/quellar-cg"
grep -q 'libstdc++6' <<<"$depends" || fail "no C++ runtime dependency"
for path in usr/share/doc/quellar/copyright usr/share/doc/quellar/changelog.Debian.gz; do
  grep -q " ./$path\$" <<<"$contents" || fail "no /$path in the package"
done
if [ "$with_ui" = 1 ]; then
  for path in usr/bin/quellar usr/share/applications/org.quellar.quellar.desktop \
              usr/share/metainfo/org.quellar.quellar.metainfo.xml \
              usr/share/icons/hicolor/32x32/apps/org.quellar.quellar.png \
              usr/share/icons/hicolor/scalable/apps/org.quellar.quellar.svg \
              usr/share/mime/packages/org.quellar.quellar.xml; do
    grep -q " ./$path\$" <<<"$contents" || fail "no /$path in the package"
  done
  # A recommendation is not enough: systems installed without recommends
  # would lay the windows out in another font.
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins \
             fonts-liberation; do
    grep -Eq "(^|, )$dep( |,|\$)" <<<"$depends" || fail "no dependency on $dep"
  done
fi

# lintian: no errors (its exit status says so). Warnings are shown, not
# failures (the README says which are left and why).
status=0
report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>"$out/lintian.err") || status=$?
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || fail "lintian exit status $status: $(cat "$out/lintian.err")"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
echo "$(basename "$deb") is complete"

#!/usr/bin/env bash
# cpack -G DEB makes a Debian package of the installed tree whose dependencies
# come from the programs' shared libraries: Qt 6 and libjpeg for the desktop
# program, the C++ runtime for both.
# Usage: deb_test.sh BUILD_DIR WITH_UI(0|1)
# Exits 77 (skipped) when dpkg-shlibdeps or file is not installed.
set -euo pipefail
build=$1 with_ui=$2

for tool in dpkg-shlibdeps dpkg-deb file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/quellar_*.deb)
fail() { echo "FAIL: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/quellar-cg$' <<<"$contents" || fail "no /usr/bin/quellar-cg"
grep -q 'libstdc++6' <<<"$depends" || fail "no C++ runtime dependency"
if [ "$with_ui" = 1 ]; then
  for path in usr/bin/quellar usr/share/applications/org.quellar.quellar.desktop \
              usr/share/metainfo/org.quellar.quellar.metainfo.xml \
              usr/share/icons/hicolor/32x32/apps/org.quellar.quellar.png \
              usr/share/icons/hicolor/scalable/apps/org.quellar.quellar.svg; do
    grep -q " ./$path\$" <<<"$contents" || fail "no /$path in the package"
  done
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins; do
    grep -q "$dep" <<<"$depends" || fail "no dependency on $dep"
  done
fi
echo "$(basename "$deb") is complete"

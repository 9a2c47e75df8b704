#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR lays out the programs, the desktop
# entry, the AppStream metainfo and the icon theme files, and the desktop
# entry and the metainfo pass their validators.
# Usage: install_test.sh BUILD_DIR WITH_UI(0|1)
# Exits 77 (skipped) when a validator is not installed.
set -euo pipefail
build=$1 with_ui=$2
id=org.quellar.quellar

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$usr/bin/quellar-cg" ] || fail "bin/quellar-cg is not installed"
[ "$with_ui" = 1 ] || { echo "desktop program not built: only quellar-cg checked"; exit 0; }

[ -x "$usr/bin/quellar" ] || fail "bin/quellar is not installed"
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "$id.desktop is not installed"
[ -f "$metainfo" ] || fail "$id.metainfo.xml is not installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
# Pedantic hints count as failures too: the files are meant to be spotless.
report=$(appstreamcli validate --no-net --pedantic "$metainfo") || fail "appstreamcli validate: $report"
if grep -q '^[EWIP]:' <<<"$report"; then fail "appstreamcli validate: $report"; fi
# The installed tree as a software centre sees it: the metainfo, the
# desktop entry it launches and the icon it names.
report=$(appstreamcli validate-tree --no-net "$usr") || fail "appstreamcli validate-tree: $report"

# The desktop entry starts the installed program and names the installed icon.
grep -qx 'Exec=quellar' "$desktop" || fail "Exec is not quellar"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -q '^Name=' "$desktop" && grep -q '^Comment=.*gravidade' "$desktop" ||
  fail "Name or Portuguese Comment missing"
icons=$usr/share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "scalable icon missing"
for size in 16 32 48 64 128; do
  png=$icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "$size x $size icon missing"
  # PNG width and height, big-endian at bytes 16 to 23.
  dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
  [ "$dims" = " 0 0 0 $size 0 0 0 $size" ] || fail "$png is not $size x $size ($dims)"
done
echo "installed tree is complete and valid"

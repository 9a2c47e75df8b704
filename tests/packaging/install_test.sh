#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR lays out the programs, the licence
# and changelog, the desktop entry, the AppStream metainfo, the design files'
# MIME type and the icon theme files; the desktop entry, the metainfo and the
# MIME type pass their validators, and the MIME database built from the tree
# maps *.quellar to application/x-quellar-wing.
# Usage: install_test.sh BUILD_DIR WITH_UI(0|1)
# Exits 77 (skipped) when a validator is not installed.
set -euo pipefail
build=$1 with_ui=$2
id=org.quellar.quellar

for tool in desktop-file-validate appstreamcli xmllint update-mime-database; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$usr/bin/quellar-cg" ] || fail "bin/quellar-cg is not installed"
doc=$usr/share/doc/quellar
grep -q '^License: Expat$' "$doc/copyright" || fail "share/doc/quellar/copyright names no licence"
gzip -dc "$doc/changelog.Debian.gz" | grep -q '^quellar (' || fail "no changelog.Debian.gz"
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

# The desktop entry starts the installed program with the file opened, names
# the installed icon and offers itself for design files.
grep -qx 'Exec=quellar %f' "$desktop" || fail "Exec is not 'quellar %f'"
grep -qx 'MimeType=application/x-quellar-wing;' "$desktop" || fail "MimeType is not the design files'"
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
# The MIME type: valid shared-mime-info XML, and the database built from the
# installed tree alone (as the package's trigger does) knows the glob and
# both comments.
mime=$usr/share/mime
xml=$mime/packages/$id.xml
[ -f "$xml" ] || fail "share/mime/packages/$id.xml is not installed"
xmllint --noout "$xml" || fail "xmllint: $xml"
report=$(update-mime-database -V "$mime" 2>&1) || fail "update-mime-database: $report"
if grep -qi 'error\|warning' <<<"$report"; then fail "update-mime-database: $report"; fi
grep -qx '50:application/x-quellar-wing:\*\.quellar' "$mime/globs2" ||
  fail "*.quellar is not application/x-quellar-wing: $(cat "$mime/globs2")"
type=$mime/application/x-quellar-wing.xml
grep -q '<comment>Quellar wing design</comment>' "$type" &&
  grep -q '<comment xml:lang="pt">Projeto de asa do Quellar</comment>' "$type" ||
  fail "the MIME type lacks its English or Portuguese comment"
grep -q '<sub-class-of type="application/json"/>' "$type" || fail "the MIME type is not a kind of JSON"
echo "installed tree is complete and valid"

#!/usr/bin/env bash
# Checks a built package as an installer would meet it: packaging/check-package.sh <.deb>
# The program, stripped, in its own folder with its files and linked from /usr/bin; the entry,
# icons and metainfo named by one application id; dependencies found from the shared libraries;
# the licence, changelog and manual page; the desktop entry and the metainfo accepted by their
# validators, and the whole package by lintian, without a warning.
set -euo pipefail
deb=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

fail() { echo "check-package: $*" >&2; exit 1; }

metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] && [ ${#metainfo[@]} -eq 1 ] || fail "not one metainfo file"
id=$(basename "${metainfo[0]}" .metainfo.xml)

for file in usr/lib/ondulor/ondulor usr/lib/ondulor/logo.gif usr/lib/ondulor/whatsnew.txt \
  "usr/share/applications/$id.desktop" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/icons/hicolor/48x48/apps/$id.png" usr/share/doc/ondulor/copyright \
  usr/share/doc/ondulor/changelog.gz usr/share/man/man1/ondulor.1.gz; do
  [ -f "$tree/$file" ] || fail "/$file is missing"
done
[ "$(readlink "$tree/usr/bin/ondulor")" = ../lib/ondulor/ondulor ] ||
  fail "/usr/bin/ondulor is not a relative link to the program"
sections=$(readelf -S "$tree/usr/lib/ondulor/ondulor")
! grep -Eq '\.(symtab|debug_info) ' <<<"$sections" || fail "the program is not stripped"
grep -q libqt6widgets6 <<<"$(dpkg-deb -f "$deb" Depends)" || fail "no dependency on Qt found"
grep -q xdg-utils <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "xdg-utils is not recommended"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}" ||
  fail "the metainfo does not launch $id.desktop"
grep -qx "Icon=$id" "$tree/usr/share/applications/$id.desktop" || fail "the entry's icon is not $id"

# Both validators exit 0 on warnings; a warning fails here too.
desktop_report=$(desktop-file-validate "$tree/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate: $desktop_report"
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"
metainfo_report=$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1) ||
  fail "appstreamcli: $metainfo_report"
! grep -Eq '^[EW]:' <<<"$metainfo_report" || fail "appstreamcli: $metainfo_report"
# lintian says "E:" and "W:" for what a distribution would refuse or question.
lintian_report=$(lintian "$deb" 2>&1) || fail "lintian: $lintian_report"
! grep -Eq '^[EW]:' <<<"$lintian_report" || fail "lintian: $lintian_report"
echo "check-package: $(basename "$deb") is sound"

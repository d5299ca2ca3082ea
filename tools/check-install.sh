#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop needs of it: every file in
# its place, the desktop entry and the metainfo valid, the icons of the sizes they claim, the
# manual page free of warnings, and the entry's Exec starting the installed program.
# usage: tools/check-install.sh BUILD-DIR
set -euo pipefail
source "$(dirname "$0")/require.sh"
require cmake cmake desktop-file-validate desktop-file-utils appstream-util appstream-util identify imagemagick \
  man man-db
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }
for file in bin/lumavist share/applications/lumavist.desktop share/metainfo/lumavist.metainfo.xml \
    share/icons/hicolor/48x48/apps/lumavist.png share/icons/hicolor/scalable/apps/lumavist.svg \
    share/lumavist/lumavist.hlp share/man/man1/lumavist.1; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/lumavist" ] || fail "bin/lumavist is not executable"

desktop-file-validate "$prefix/share/applications/lumavist.desktop" || fail "desktop entry"
appstream-util validate-relax --nonet "$prefix/share/metainfo/lumavist.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstream-util validate-relax --nonet "$prefix/share/metainfo/lumavist.metainfo.xml")"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/lumavist.png")" = 48x48 ] || fail "48 px icon size"
grep -q '<svg[^>]*viewBox="0 0 128 128"' "$prefix/share/icons/hicolor/scalable/apps/lumavist.svg" || fail "SVG icon"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/lumavist.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"

# The Exec line names the program by its name alone: it must be the one in the prefix's bin/.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/lumavist.desktop")
[ "${exec_line%% *}" = lumavist ] || fail "Exec does not start lumavist: $exec_line"
exit $status

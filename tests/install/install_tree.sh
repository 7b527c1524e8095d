#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop finds
# there: the program, its media engine, its launcher entry, its icons and its
# AppStream data.
set -euo pipefail
build=$1
id=com.brenvik.Sonavex
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install tree: $*" >&2; exit 1; }
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
svg=$share/icons/hicolor/scalable/apps/$id.svg
png=$share/icons/hicolor/48x48/apps/$id.png

[ -x "$prefix/bin/sonavex" ] || fail "bin/sonavex missing or not executable"
# The media engine, which the program loads from its library folder.
module=$(find "$prefix" -path '*/sonavex/sonavex-media.so')
[ -n "$module" ] || fail "the media engine module is missing"
for f in "$desktop" "$metainfo" "$svg" "$png"; do
  [ -s "$f" ] || fail "missing: ${f#$prefix/}"
done

# The 48 px icon is a PNG of that size: signature, then IHDR width and height.
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "48 px icon is not a PNG"
size=$(od -An -j16 -N8 -tu1 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$size" = 48x48 ] || fail "48 px icon is $size"

# The entry starts the installed program and names the installed icon; the
# metainfo launches this entry.
grep -qx "Exec=sonavex %F" "$desktop" || fail "Exec line"
grep -qx "StartupWMClass=Sonavex" "$desktop" || fail "window class"
grep -qx "Icon=$id" "$desktop" || fail "Icon line"
for type in audio/flac audio/x-wav video/webm video/mp4 video/x-msvideo image/jpeg; do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "MimeType lacks $type"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"

# A missing validator skips its check; under CI (CI=true) it fails the run.
missing_tool() {
  [ "${CI:-}" = true ] && fail "$1 not installed (CI=true: a missing tool fails the run)"
  echo "$1 not installed: skipped"
}
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  missing_tool desktop-file-validate
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "appstreamcli"; }
else
  missing_tool appstreamcli
fi
echo "install tree: ok"

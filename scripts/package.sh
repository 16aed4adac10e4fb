#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages with dpkg-buildpackage from a
# copy of the tracked files (as they stand in the working tree) in build-deb/,
# after installing the Build-Depends (mk-build-deps), the tests run by the build
# included; then checks what it made: the icons agree with each other, the
# desktop entry and the AppStream data validate, and lintian finds no error or
# warning in the .changes (pedantic tags shown; debian/*lintian-overrides says
# why any is kept).
# Usage: scripts/package.sh        prints the path of the .deb last
#   DEB_BUILD_OPTIONS is passed on (nocheck skips the tests, parallel=N).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev devscripts equivs lintian desktop-file-utils appstream librsvg2-bin \
  imagemagick
out=build-deb
version=$(dpkg-parsechangelog -S Version)
tree="$out/zentrolab-$version"
rm -rf "$out"
mkdir -p "$tree"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$tree"

echo "== Build-Depends"
if ! dpkg-checkbuilddeps "$tree/debian/control"; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(--root-cmd sudo); fi
  # A metapackage that depends on them, installed with apt and then removed.
  (cd "$out" && mk-build-deps --install --remove "${as_root[@]}" \
    --tool "apt-get -o DPkg::Lock::Timeout=900 -y -q --no-install-recommends" \
    "zentrolab-$version/debian/control")
fi

echo "== dpkg-buildpackage"
start=$SECONDS
(cd "$tree" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log" >&2; exit 1; }
echo "built in $((SECONDS - start)) s; log in $out/build.log"
grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed' "$out/build.log" || true
deb=$(ls "$out"/zentrolab_"$version"_*.deb)
changes=$(ls "$out"/zentrolab_"$version"_*.changes)

echo "== contents of $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends Section Installed-Size
dpkg-deb --contents "$deb" | awk '{print $1, $6}' | grep -v '/$'
files="$out/files"
dpkg-deb -x "$deb" "$files"

echo "== icons: the SVG drawn by librsvg matches the PNGs pixel for pixel"
icons="$files/usr/share/icons/hicolor"
id=org.zentrolab.Zentrolab
for size in 32 64; do
  rsvg-convert -w "$size" -h "$size" "$icons/scalable/apps/$id.svg" -o "$out/icon-svg-$size.png"
  diff=$(compare -metric AE "$icons/${size}x$size/apps/$id.png" "$out/icon-svg-$size.png" null: 2>&1) || {
    echo "icon $size px: $diff pixels differ between the SVG and the PNG" >&2
    exit 1
  }
  echo "$size px: $diff pixels differ"
done

echo "== desktop entry and AppStream data"
# Hints count too: a second main category lists the program twice in some menus.
hints=$(desktop-file-validate "$files/usr/share/applications/$id.desktop")
if [ -n "$hints" ]; then echo "$hints"; exit 1; fi
appstreamcli validate --no-net "$files/usr/share/metainfo/$id.metainfo.xml"

echo "== lintian"
lintian --fail-on error,warning --pedantic --info "$changes"
echo "lintian: no errors or warnings"
echo "$deb"

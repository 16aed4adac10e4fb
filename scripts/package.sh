#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into build-pkg/ (Release, Debian's hardening flags)
# and checks it: the icons agree with each other, the desktop entry and the
# AppStream data validate, and lintian finds no error.
# Usage: scripts/package.sh        prints the path of the .deb last
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin imagemagick
build="build-pkg" # the package preset's

# Debian's own compiler and linker flags (fortify, stack protector, relro),
# taken by cmake when it first configures the build folder.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake --preset package >/dev/null
# Only what the package holds; the tests are scripts/test.sh's job.
cmake --build --preset package
rm -f "$build"/zentrolab_*.deb
cpack --preset package >/dev/null
deb=$(ls "$build"/zentrolab_*_amd64.deb)

echo "== contents of $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends Section Installed-Size
dpkg-deb --contents "$deb" | awk '{print $1, $6}' | grep -v '/$'

echo "== icons: the SVG drawn by librsvg matches the PNGs pixel for pixel"
gen="$build/packaging"
for size in 32 64; do
  rsvg-convert -w "$size" -h "$size" "$gen/icon.svg" -o "$gen/icon-svg-$size.png"
  diff=$(compare -metric AE "$gen/icon-$size.png" "$gen/icon-svg-$size.png" null: 2>&1) || {
    echo "icon $size px: $diff pixels differ between the SVG and the PNG" >&2
    exit 1
  }
  echo "$size px: $diff pixels differ"
done

echo "== desktop entry and AppStream data"
# Hints count too: a second main category lists the program twice in some menus.
hints=$(desktop-file-validate packaging/org.zentrolab.Zentrolab.desktop)
if [ -n "$hints" ]; then echo "$hints"; exit 1; fi
appstreamcli validate --no-net "$gen/org.zentrolab.Zentrolab.metainfo.xml"

echo "== lintian"
lintian --fail-on error --info "$deb"
echo "lintian: no errors"
echo "$deb"

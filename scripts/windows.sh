#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Zentrolab for 64-bit Windows: built with mingw-w64 (whose long double is the
# 80-bit x87 type), tested under Wine, packaged as a portable zip and an NSIS
# installer. Qt for Windows is built once from Debian's own qt6-base source into
# $ZENTROLAB_WIN_CACHE (default ~/.cache/zentrolab/windows); later runs reuse it.
# Usage: scripts/windows.sh [--qt-only | --core]
#   --qt-only  only build Qt into the cache
#   --core     without Qt: the number core, page logic and fuzz replays, under Wine
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cache=${ZENTROLAB_WIN_CACHE:-$HOME/.cache/zentrolab/windows}
build=${ZENTROLAB_WIN_BUILD:-$root/build-win}
jobs=${ZENTROLAB_JOBS:-2}
mode=${1:-all}
case $mode in all | --qt-only | --core) ;; *)
  echo "usage: $0 [--qt-only | --core]" >&2
  exit 2
  ;;
esac

triple=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
qt_prefix=$cache/qt-6.4.2-mingw
gtest_prefix=$cache/googletest
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine64 nsis xvfb xauth xdotool imagemagick \
  dpkg-dev perl unzip qt6-translations-l10n fonts-dejavu-core

# --- Qt for Windows, once -------------------------------------------------------------------------
fetch_qt_source() {
  # A private apt configuration under the cache: the machine's own sources stay as they are.
  local apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$cache/src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
  apt-get "${opts[@]}" update -qq
  # The same version as the machine's Qt, whose moc, rcc and uic the cross build runs.
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  (cd "$cache/src" && rm -rf qtbase && apt-get "${opts[@]}" source --download-only "qt6-base=$version" &&
    dpkg-source -x qt6-base_*.dsc qtbase)
}

build_qt() {
  [ -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && return 0
  [ -f "$cache/src/qtbase/CMakeLists.txt" ] || fetch_qt_source
  local start=$SECONDS qt_build=$cache/qt-build
  # Core, Gui, Widgets, Test, the windows platform plugin and styles; bundled third-party code.
  # tabletevent: Debian's source drops wintab. dynamicgl: the plugin needs OpenGL for it.
  # direct2d: Gui builds the DirectWrite font database only with it, and the plugin uses that.
  cmake -S "$cache/src/qtbase" -B "$qt_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_sql_sqlite=OFF
  # The machine is shared: Qt builds at the lowest priority.
  nice -n 19 cmake --build "$qt_build" -j"$jobs"
  cmake --install "$qt_build"
  echo "Qt for Windows built in $(((SECONDS - start) / 60)) minutes into $qt_prefix"
}

# GoogleTest from Debian's source, built for Windows the same way.
build_googletest() {
  [ -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  cmake -S /usr/src/googletest -B "$cache/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix"
  cmake --build "$cache/googletest-build" -j"$jobs"
  cmake --install "$cache/googletest-build"
}

mkdir -p "$cache"
if [ "$mode" != --core ]; then build_qt; fi
[ "$mode" = --qt-only ] && exit 0
build_googletest

# --- Wine: a private prefix; the DLLs found through WINEPATH -------------------------------------
# Wine hands its programs no QT_ variable of this environment, only WINEQT_ ones under the QT_ name.
# Qt finds its plugins beside its own DLLs. Its offscreen platform on Windows reads fonts from one
# folder (FreeType): the machine's DejaVu.
winpath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$cache/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "/usr/lib/gcc/$triple/12-posix");$(winpath "/usr/$triple/lib")"
WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
export WINEPATH WINEQT_QPA_FONTDIR
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init

# --- Zentrolab and its tests for Windows ---------------------------------------------------------
with_app=ON
[ "$mode" = --core ] && with_app=OFF
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --preset windows -B "$build" -DZENTROLAB_WERROR=ON -DZENTROLAB_BUILD_APP=$with_app \
  -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix"
cmake --build "$build" -j"$jobs"
if [ "$with_app" = ON ]; then
  # Qt's Russian texts beside the window tests, where the program finds them beside itself.
  mkdir -p "$build/tests/app/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$build/tests/app/translations/"
fi

# --- Tests under Wine, headless (the window tests bring Qt's offscreen platform), Xvfb for Wine ---
# A failing test still lets the packages be made and checked; the script fails at the end.
tests_passed=1
xvfb-run -a ctest --test-dir "$build" -j"$jobs" --output-on-failure || tests_passed=0
if [ "$mode" = --core ]; then [ "$tests_passed" -eq 1 ] && exit 0 || exit 1; fi

# --- Packages -------------------------------------------------------------------------------------
packages=$build/packages
rm -rf "$packages"
(cd "$build" && cpack -B "$packages")
# CPack names them by the version project() declares.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$packages/zentrolab-$version-win64.zip
installer=$packages/zentrolab-$version-win64.exe
ls -l "$zip" "$installer"

# The zip from a fresh folder, with nothing of the build on the paths: the window shows, in the
# Windows style, and looks right (screenshots of the first and the coil page into docs/).
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
unzip -q "$zip" -d "$fresh"
env -u WINEPATH -u WINEQT_QPA_FONTDIR xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  wine=$1 exe=$2 out=$3 wineserver=$4
  "$wine" "$exe" &
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name "Zentrolab" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "the packaged program showed no window" >&2; exit 1; }
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
  shot windows-page1
  # A click into the window gives a control the focus, so that Ctrl+Tab turns the pages.
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 10)) click 1
  sleep 0.5
  for _ in 1 2 3 4; do xdotool key --delay 80 ctrl+Tab; sleep 0.3; done
  shot windows-coil
  "$wineserver" -k
' _ "$wine" "$fresh/zentrolab-$version-win64/zentrolab.exe" "$build" "$wineserver"
echo "The packaged program started from a fresh folder; screenshots in $build"

# The installer: installs silently, leaves a Start-menu entry, and its uninstaller removes it all.
target='C:\Zentrolab'
"$wine" "$installer" /S "/D=$target"
"$wineserver" -w
installed=$WINEPREFIX/drive_c/Zentrolab
if [ ! -f "$installed/zentrolab.exe" ] || [ ! -f "$installed/platforms/qwindows.dll" ]; then
  echo "the installer did not install the program" >&2
  exit 1
fi
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Zentrolab*.lnk' | grep -q . ||
  { echo "the installer made no Start-menu entry" >&2; exit 1; }
"$wine" "$installed/Uninstall.exe" /S
"$wineserver" -w
sleep 2
[ ! -e "$installed" ] || { echo "the uninstaller left $installed behind" >&2; exit 1; }
! find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Zentrolab*' | grep -q . ||
  { echo "the uninstaller left the Start-menu entry" >&2; exit 1; }
if [ "$tests_passed" -ne 1 ]; then
  echo "The packages passed their checks, but some tests failed under Wine (above)" >&2
  exit 1
fi
echo "Windows build, tests under Wine, zip and installer: all passed"

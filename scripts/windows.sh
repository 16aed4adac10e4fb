#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Zentrolab for 64-bit Windows: built with mingw-w64 (whose long double is the
# 80-bit x87 type), tested under Wine, packaged as a portable zip and an NSIS
# installer. Qt for Windows is built once from Debian's own qt6-base source into
# $ZENTROLAB_WIN_CACHE (default ~/.cache/zentrolab/windows); later runs reuse it.
# Usage: scripts/windows.sh [--qt-only | --core]
#   --qt-only  only build Qt into the cache
#   --core     without Qt (CI): the number core, the page logic and table, the
#              x87 precision rule on Windows' own threads and the fuzz replays,
#              under Wine (build-win-core/)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cache=${ZENTROLAB_WIN_CACHE:-$HOME/.cache/zentrolab/windows}
jobs=${ZENTROLAB_JOBS:-2}
mode=${1:-all}
case $mode in all | --qt-only | --core) ;; *)
  echo "usage: $0 [--qt-only | --core]" >&2
  exit 2
  ;;
esac
# The Qt-free build has a folder of its own: switching between the two never rebuilds either.
if [ "$mode" = --core ]; then
  build=${ZENTROLAB_WIN_BUILD:-$root/build-win-core}
else
  build=${ZENTROLAB_WIN_BUILD:-$root/build-win}
fi

triple=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
qt_prefix=$cache/qt-6.4.2-mingw
gtest_prefix=$cache/googletest
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# The Qt-free part needs the cross compiler and Wine (on an X server) only; Qt's
# source, the packages and the programs driven on a desktop need the rest.
needed=(g++-mingw-w64-x86-64-posix wine64 xvfb xauth)
if [ "$mode" != --core ]; then
  needed+=(nsis openbox xdotool imagemagick dpkg-dev perl unzip qt6-translations-l10n
    fonts-dejavu-core python3 git)
fi
"$root/scripts/setup.sh" "${needed[@]}"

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

# Core, Gui, Widgets, Test, the windows platform plugin and styles; bundled third-party code.
# tabletevent: Debian's source drops wintab. dynamicgl: the plugin needs OpenGL for it.
# direct2d: Gui builds the DirectWrite font database only with it, and the plugin uses that.
# (The packages' notice quotes these.)
qt_options=(-DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_sql_sqlite=OFF)
qt_build=$cache/qt-build
qt_notice=$qt_prefix/notice

build_qt() {
  [ -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && return 0
  [ -f "$cache/src/qtbase/CMakeLists.txt" ] || fetch_qt_source
  local start=$SECONDS
  cmake -S "$cache/src/qtbase" -B "$qt_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}"
  # The machine is shared: Qt builds at the lowest priority.
  nice -n 19 cmake --build "$qt_build" -j"$jobs"
  cmake --install "$qt_build"
  echo "Qt for Windows built in $(((SECONDS - start) / 60)) minutes into $qt_prefix"
}

# What the packages say about that Qt: its Debian source, its options, the third-party code in its
# libraries and their licence texts, from the source and the dependencies its build recorded
# (written again on each run while the build folder is there, else kept from the last).
write_qt_notice() {
  if [ ! -f "$qt_build/build.ninja" ]; then
    [ -f "$qt_notice/qt.txt" ] && return 0
    echo "Neither $qt_build nor $qt_notice is there: delete $qt_prefix to build Qt again" >&2
    return 1
  fi
  local version
  version=$(sed -n 's/^Version: //p' "$cache"/src/qt6-base_*.dsc)
  rm -rf "$qt_notice.new"
  python3 "$root/scripts/qt-notice.py" --source "$cache/src/qtbase" --build "$qt_build" \
    --out "$qt_notice.new" --debian-version "$version" -- "${qt_options[@]}"
  rm -rf "$qt_notice"
  mv "$qt_notice.new" "$qt_notice"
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
if [ "$mode" != --core ]; then
  build_qt
  write_qt_notice
fi
[ "$mode" = --qt-only ] && exit 0
build_googletest

# --- Wine: a private prefix; the DLLs found through WINEPATH -------------------------------------
# Wine hands its programs no QT_ variable of this environment, only WINEQT_ ones under the QT_ name.
# Qt finds its plugins beside its own DLLs. Its offscreen platform on Windows reads fonts from one
# folder (FreeType): the machine's DejaVu. Wine's menu builder stays off: it would copy Start-menu
# entries into this machine's desktop menus and keep a registry value for each.
winpath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$cache/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINEPATH="$(winpath "/usr/lib/gcc/$triple/12-posix");$(winpath "/usr/$triple/lib")"
prefix_path=$gtest_prefix
if [ "$mode" != --core ]; then
  WINEPATH="$(winpath "$qt_prefix/bin");$WINEPATH"
  prefix_path="$qt_prefix;$prefix_path"
  WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
  export WINEQT_QPA_FONTDIR
fi
export WINEPATH
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# One Wine server and Wine's own services for the whole run, started before the first test: a
# program that starts them waits seconds for them, on a loaded machine longer than ctest gives a
# test executable to list its tests.
mkdir -p "$WINEPREFIX"
started_server=0
"$wineserver" -p 2>/dev/null && started_server=1
temporary=()
cleanup() {
  [ "$started_server" -eq 0 ] || "$wineserver" -k 2>/dev/null || true
  [ ${#temporary[@]} -eq 0 ] || rm -rf "${temporary[@]}"
}
trap cleanup EXIT
if [ -f "$WINEPREFIX/system.reg" ]; then "$wine" wineboot; else "$wine" wineboot --init; fi

# --- Zentrolab and its tests for Windows ---------------------------------------------------------
with_app=ON
[ "$mode" = --core ] && with_app=OFF
# ccache where the machine has it (a fresh CI machine has not).
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --preset windows -B "$build" -DZENTROLAB_WERROR=ON -DZENTROLAB_BUILD_APP=$with_app \
  -DCMAKE_PREFIX_PATH="$prefix_path" -DZENTROLAB_QT_NOTICE="$qt_notice"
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
# The program's source beside them: the commit built (git archive), named in their notice.
source_archive=$packages/zentrolab-$version-src.tar.gz
git archive --format=tar.gz --prefix="zentrolab-$version/" -o "$source_archive" HEAD
if ! git diff --quiet HEAD; then
  echo "Warning: the tree has changes not committed, which $source_archive lacks" >&2
fi
ls -l "$zip" "$installer" "$source_archive"

# Licence texts and the notice in a folder of the program (the zip's, the installed one): each text
# the notice names is there, and the notice names each library and translation the folder holds.
check_notices() {
  local dir=$1 what=$2 notice=$1/THIRD-PARTY-NOTICES.txt text file
  [ -s "$notice" ] || { echo "$what has no THIRD-PARTY-NOTICES.txt" >&2; return 1; }
  for text in GPL-3.0-or-later LGPL-3.0-only Qt-GPL-exception-1.0 GCC-exception-3.1 winpthreads \
    $(grep -o 'LICENSES\\[^ )]*\.txt' "$notice" | sed 's/^LICENSES.//; s/\.txt$//; s/\\/\//g'); do
    [ -s "$dir/LICENSES/$text.txt" ] || { echo "$what has no LICENSES/$text.txt" >&2; return 1; }
  done
  cmp -s "$dir/LICENSES/GPL-3.0-or-later.txt" "$root/LICENSES/GPL-3.0-or-later.txt" ||
    { echo "$what's LICENSES/GPL-3.0-or-later.txt is not the program's licence" >&2; return 1; }
  while read -r file; do
    grep -qF "${file##*/}" "$notice" || { echo "$what's notice does not name $file" >&2; return 1; }
  done < <(cd "$dir" && find . -name '*.dll' -o -name '*.qm')
  for text in "zentrolab-$version-src.tar.gz" "qt6-base=" "-DFEATURE_"; do
    grep -qF -- "$text" "$notice" || { echo "$what's notice does not say $text" >&2; return 1; }
  done
}

# The installer CPack wrote: Russian its one language, the program's licence its licence page.
nsi=$(echo "$packages"/_CPack_Packages/*/NSIS/project.nsi)
languages=$(sed -n 's/^ *!insertmacro MUI_LANGUAGE //p' "$nsi")
[ "$languages" = '"Russian"' ] ||
  { echo "the installer's languages are not Russian alone: $languages" >&2; exit 1; }
licence_page=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"$/\1/p' "$nsi")
[ -n "$licence_page" ] && cmp -s "$licence_page" "$root/LICENSES/GPL-3.0-or-later.txt" ||
  { echo "the installer's licence page shows ${licence_page:-nothing}, not the program's licence" >&2
    exit 1; }

# --- The packaged program on a desktop, driven from outside ------------------------------------
# The same keys for the Windows and the Linux program: values on the Ohm's law page and its report
# saved through the menu (F10) and the platform's own save dialog; the resistor page's elements,
# its switch to kilo-ohms and its report; then the coil page, its first field focused. The dialog
# is told the folder as $1 (its platform's path) of the folder $2; the reports are named
# $3-ohm.txt and $3-resistors.txt. Screenshots go to $4 when it is given.
drive_program() {
  local typed=$1 folder=$2 name=$3 shots=${4:-} win
  keys() { xdotool key --delay 120 "$@" && sleep 0.4; }
  type_keys() { xdotool type --delay 60 "$1" && sleep 0.4; }
  shot() {
    [ -n "$shots" ] || return 0
    import -window "$win" "$shots/$1.png" # the window's own area, as the X server shows it
  }
  save_report() {
    keys F10 Return # F10 opens "Файл" with its first command selected
    sleep 3 # the dialog comes up, its file name field focused
    keys Home shift+End
    type_keys "$typed$1"
    keys Return
    for _ in $(seq 100); do
      [ -s "$folder/$1" ] && sleep 0.5 && return 0
      sleep 0.1
    done
    echo "the $name program saved no report $typed$1" >&2
    return 1
  }
  for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name '^Zentrolab' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "the $name program showed no window" >&2; return 1; }
  sleep 2
  # The tab bar has the focus. U = 12.5 V and R = 4.7 Ohm, each over the "0." Tab selected: I follows.
  keys Tab
  type_keys 12.5
  keys Tab Tab
  type_keys 4.7
  shot windows-page1
  save_report "$name-ohm.txt"
  # R1, R2 and R3, then the switch to kilo-ohms past the other elements, the total and three boxes.
  keys ctrl+Tab
  type_keys 1000
  keys Tab
  type_keys 2200
  keys Tab
  type_keys 470
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
  save_report "$name-resistors.txt"
  keys ctrl+Tab ctrl+Tab ctrl+Tab
  shot windows-coil
}

# The Windows program as a user starts it, then the Linux one, each on its own desktop.
windows_program() {
  env -u WINEPATH -u WINEQT_QPA_FONTDIR "$wine" "$1" &
  local status=0
  drive_program "$(winpath "$2")\\" "$2" windows "$3" || status=$?
  "$wineserver" -k
  return "$status"
}
linux_program() {
  QT_QPA_PLATFORM=xcb "$1" &
  local pid=$! status=0
  drive_program "$2/" "$2" linux || status=$?
  kill "$pid"
  return "$status"
}
export wine wineserver

# Runs one of the functions above on an X display of its own with a window manager (openbox), as
# a user's desktop: the window shown is managed and active. xdotool types into it, ImageMagick
# photographs it. (xvfb-run's shell passes on no exported function: they go as text.)
on_desktop() {
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f drive_program windows_program \
    linux_program installer_pages winpath)"'
    ready=$(mktemp -u)
    openbox --startup "touch $ready" 2>/dev/null &
    wm=$!
    for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.1; done
    rm -f "$ready"
    status=0
    "$@" || status=$?
    kill "$wm"
    exit "$status"' _ "$@"
}

reports=$(mktemp -d)
fresh=$(mktemp -d)
temporary+=("$reports" "$fresh")
# The zip's program from a fresh folder, with nothing of the build on the paths: it starts, looks
# right (screenshots of the first and the coil page in the build folder) and saves its reports.
unzip -q "$zip" -d "$fresh"
check_notices "$fresh/zentrolab-$version-win64" "the zip"
echo "The zip holds the licence texts and the notice; the source archive is beside it"
qt_settings='HKCU\Software\QtProject' # where Qt's save dialog keeps its history on Windows
"$wine" reg delete "$qt_settings" /f >/dev/null 2>&1 || true
on_desktop windows_program "$fresh/zentrolab-$version-win64/zentrolab.exe" "$reports" "$build"
echo "The packaged program started from a fresh folder; screenshots in $build"
if "$wine" reg query "$qt_settings" >/dev/null 2>&1; then
  "$wine" reg query "$qt_settings" /s >&2 || true
  echo "the Windows program left settings in the registry ($qt_settings)" >&2
  exit 1
fi
echo "The Windows program kept nothing in the registry"

# The same keys to the Linux build: every byte of both reports the same.
cmake --preset default >/dev/null
cmake --build --preset default --target zentrolab
on_desktop linux_program "$root/build/src/app/zentrolab" "$reports"
for report in ohm resistors; do
  if ! cmp "$reports/windows-$report.txt" "$reports/linux-$report.txt"; then
    diff <(od -An -c "$reports/windows-$report.txt") <(od -An -c "$reports/linux-$report.txt") >&2 || true
    echo "the Windows and the Linux program wrote different $report reports for the same keys" >&2
    exit 1
  fi
done
echo "The Windows and the Linux program wrote the same bytes for the same keys"

# --- The installer -------------------------------------------------------------------------------
# What a program could leave in Wine's prefix: the paths on drive C: and the registry's key names and
# the values that name it (read from Wine's registry files, written when its server has ended).
# NSIS's uninstaller runs from a copy of itself in the user's Temp folder, which it leaves to be
# deleted at the next restart: the state is taken after one (wineboot --restart), and the empty
# ~nsu*.tmp folder each uninstall leaves there, NSIS's own, is not counted.
wine_state() {
  "$wineserver" -w
  "$wine" wineboot --restart
  "$wineserver" -w
  {
    (cd "$WINEPREFIX" && find drive_c ! \( -type d -empty -path '*/Temp/~nsu*.tmp' \))
    sed -n 's/^\(\[[^]]*\]\).*/\1/p; /zentrolab/Ip' "$WINEPREFIX"/*.reg
  } | LC_ALL=C sort -u
}
# Fails when the prefix holds anything now that it did not in the state $1 (from wine_state).
nothing_left() {
  local left
  left=$(LC_ALL=C comm -13 "$1" <(wine_state))
  [ -z "$left" ] || { echo "$2 left behind:" >&2; echo "$left" >&2; return 1; }
}

# The installer and its uninstaller as a user goes through them, each page photographed into $2
# (installer-N-*.png, uninstaller-N-*.png), Enter taking each page's default button: "Далее",
# "Принимаю", "Установить", "Готово" (which starts the program: it is ended), then "Удалить" and
# "Закрыть". Their windows must have Russian titles.
installer_pages() {
  local installer=$1 shots=$2 folder="$WINEPREFIX/drive_c/Program Files/Zentrolab"
  window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
  shown() { [ -n "$(window "$1")" ]; }
  until_true() { # runs $@ until it succeeds, for two minutes at most
    for _ in $(seq 1200); do "$@" && return 0; sleep 0.1; done
    echo "timed out waiting for: $*" >&2
    return 1
  }
  page() { # the window titled $1 (a pattern), settled, photographed as $2; then Enter
    until_true shown "$1" || return 1
    sleep 2
    import -window "$(window "$1")" "$shots/$2.png"
    xdotool key Return
  }
  "$wine" "$installer" &
  page '^Установка Zentrolab' installer-1-welcome &&
    page '^Установка Zentrolab' installer-2-licence &&
    page '^Установка Zentrolab' installer-3-folder &&
    page '^Установка Zentrolab' installer-4-start-menu &&
    until_true test -f "$folder/Uninstall.exe" &&
    page '^Установка Zentrolab' installer-5-files &&
    page '^Установка Zentrolab' installer-6-finish || return 1
  sleep 3
  "$wineserver" -k
  "$wine" 'C:\Program Files\Zentrolab\Uninstall.exe' &
  page '^Удаление Zentrolab' uninstaller-1-confirm &&
    until_true test ! -e "$folder" &&
    page '^Удаление Zentrolab' uninstaller-2-files || return 1
  "$wineserver" -w
}

shots=$build/installer-pages
rm -rf "$shots"
mkdir -p "$shots"
before=$(mktemp)
temporary+=("$before")
wine_state >"$before"
on_desktop installer_pages "$installer" "$shots"
nothing_left "$before" "the installer and uninstaller gone through page by page"
echo "The installer's and uninstaller's pages in Russian, photographed in $shots"

# Silently: the program, its licences and notice and a Start-menu entry, and then nothing.
target='C:\Zentrolab'
"$wine" "$installer" /S "/D=$target"
"$wineserver" -w
installed=$WINEPREFIX/drive_c/Zentrolab
if [ ! -f "$installed/zentrolab.exe" ] || [ ! -f "$installed/platforms/qwindows.dll" ]; then
  echo "the installer did not install the program" >&2
  exit 1
fi
check_notices "$installed" "the installed folder"
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Zentrolab*.lnk' | grep -q . ||
  { echo "the installer made no Start-menu entry" >&2; exit 1; }
# "Programs and Features" lists it by its name and version, with its publisher and icon.
entry=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrolab' | tr -d '\r')
for value in 'DisplayName +REG_SZ +Zentrolab$' "DisplayVersion +REG_SZ +$version\$" \
  'Publisher +REG_SZ +Zentrolab developers$' 'DisplayIcon +REG_SZ +C:\\Zentrolab\\zentrolab\.exe$'; do
  grep -qE "^ +$value" <<<"$entry" ||
    { echo "the installer's entry in Programs and Features lacks $value:" >&2; echo "$entry" >&2; exit 1; }
done
"$wine" "$installed/Uninstall.exe" /S
nothing_left "$before" "the silent uninstaller"
echo "Installed silently with its licences and notice; uninstalled silently, leaving nothing"
if [ "$tests_passed" -ne 1 ]; then
  echo "The packages passed their checks, but some tests failed under Wine (above)" >&2
  exit 1
fi
echo "Windows build, tests under Wine, zip and installer: all passed"

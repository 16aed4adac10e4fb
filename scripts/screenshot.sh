#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator under Xvfb and saves a PNG of every page into shots/,
# then of a disabled field holding text, a long result, the hours field of the
# run time focused and the About box; and, where GNOME's Adwaita styles are
# installed (adwaita-qt6), the page of useful calculations in Adwaita-Dark.
# Usage: scripts/screenshot.sh [--style NAME] [--scale FACTOR] [output-folder]
#   --style  a Qt widget style for every picture (Fusion, Windows, Adwaita, ...)
#   --scale  a screen scale factor (QT_SCALE_FACTOR), such as 1.5 or 2
set -euo pipefail
cd "$(dirname "$0")/.."
style=""
scale=""
while [ $# -gt 0 ]; do
  case "$1" in
    --style) style="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    *) break ;;
  esac
done
scripts/setup.sh xvfb xauth xdotool imagemagick
scripts/build.sh
out="${1:-shots}"
mkdir -p "$out"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
screen="1024x768x24"
if [ -n "$scale" ]; then
  export QT_SCALE_FACTOR="$scale"
  screen="$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1024 * s, 768 * s }')"
fi

# One session: starts the program in the style given, focuses a field and
# takes the pictures of the part named ("all", or "dark" for the one page).
session() {
  xvfb-run -a -s "-screen 0 $screen" bash -c '
  set -e
  out="$1"
  part="$2"
  QT_STYLE_OVERRIDE="$3" build/src/app/zentrolab &
  app=$!
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --name "Zentrolab" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 0.5
  # No window manager: keys go to the window under the pointer; a click into it
  # gives a control the focus so that Ctrl+Tab turns the pages.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 10)) click 1
  sleep 0.3
  shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
  keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
  # The run time of 1000 mA*h at 300 mA, typed over the selected text of the
  # capacity field; the hours field keeps the focus.
  run_time() {
    xdotool type --delay 50 "1000"
    keys Tab
    xdotool type --delay 50 "300"
    keys Tab
  }
  if [ "$part" = dark ]; then
    keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab Tab  # from the tab bar
    run_time
    sleep 0.5  # the style fades the focus frame of the field left
    shot page6-adwaita-dark
    kill "$app"
    exit 0
  fi
  for page in 1 2 3 4 5 6; do
    shot "page$page"
    keys ctrl+Tab
  done

  # Back on the first page, from the keyboard alone (the focus is on the tab
  # bar): mode U = I * R with all decimals, I = 123456789.2333 and R = 1, then
  # mode P = I * I * R, which greys U with its result.
  keys Tab Tab Tab Tab space                  # U, I, R, then the first mode box
  keys Tab Tab Tab Tab Tab Tab Tab Tab space  # the maximum-precision switch
  for _ in $(seq 10); do keys shift+Tab; done # back to I
  xdotool type --delay 50 "123456789.2333"
  keys Tab
  xdotool type "1"
  keys Tab Tab Tab Tab Tab space
  shot disabled-field

  # A result longer than its field: XL = 2 pi f L on the coil page, with f
  # typed over the text that Ctrl+Tab selected.
  keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
  xdotool type --delay 50 "1000000"
  keys Tab
  xdotool type "1"
  sleep 0.3
  shot long-result

  # The hours field of the run time holds the focus, and shows its frame.
  keys ctrl+Tab
  run_time
  shot hours-focused

  # The About box opens in the middle of the screen, wherever the window is.
  xdotool windowmove "$win" 0 0
  sleep 0.3
  keys alt Left Down Return
  import -window root "$out/about.png"
  kill "$app"
' bash "$@"
}

session "$out" all "$style"
if [ -z "$style" ] && [ -n "$(find /usr/lib -path '*/qt6/plugins/styles/adwaita.so' -print -quit)" ]; then
  session "$out" dark Adwaita-Dark
fi
echo "screenshots in $out/"

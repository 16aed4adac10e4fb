#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator under Xvfb and saves a PNG of every page into shots/,
# then of a long result, a disabled field holding text and the About box.
# Usage: scripts/screenshot.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xauth xdotool imagemagick
scripts/build.sh
out="${1:-shots}"
mkdir -p "$out"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  out="$1"
  build/src/app/zentrolab &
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

  # The About box opens in the middle of the screen, wherever the window is.
  xdotool windowmove "$win" 0 0
  sleep 0.3
  keys alt Left Down Return
  import -window root "$out/about.png"
  kill "$app"
' bash "$out"
echo "screenshots in $out/"

#!/usr/bin/env bash
# Starts the calculator under Xvfb and saves a PNG of every page into shots/.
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
  for page in 1 2 3 4 5 6; do
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/page$page.png"
    xdotool key ctrl+Tab
    sleep 0.3
  done
  kill "$app"
' bash "$out"
echo "screenshots in $out/"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on a real X server (Xvfb) with a real window manager (openbox),
# as a desktop has them. Exits 77 (skipped) when they cannot be started.
# Usage: under_x11.sh test-program [arguments]
set -u
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/setup.sh installs it): skipped" >&2
    exit 77
  fi
done

scratch=$(mktemp -d)
chmod 700 "$scratch"
server=
manager=
cleanup() {
  for pid in $manager $server; do
    { kill "$pid" && wait "$pid"; } 2>/dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display and writes its number, a whole line, once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
number=
for _ in $(seq 200); do
  read -r number 2>/dev/null <"$scratch/display" && break
  number=
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$number" ]; then
  echo "Xvfb did not start: skipped" >&2
  cat "$scratch/xvfb.log" >&2
  exit 77
fi
export DISPLAY=":$number"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# The test waits until the window manager has announced itself.
"$@"

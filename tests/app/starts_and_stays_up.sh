#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself, started as a user starts it: it must come up (reading
# the font configuration alongside) and keep running until it is closed.
set -u
"$1" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program ended by itself (exit status $?)" >&2
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
exit 0

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test as the unprivileged user "nobody" when started as root, for whom
# no permission can be withheld. Exits 77 (skipped) when there is nothing to
# add: not root, or nobody cannot reach the test.
set -u
[ "$(id -u)" -eq 0 ] || exit 77
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody:nogroup "$home"
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups
           env HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home"
           XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
           XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state")
if ! "${as_nobody[@]}" test -x "$1"; then
  echo "nobody cannot run $1: skipped" >&2
  exit 77
fi
"${as_nobody[@]}" "$@"

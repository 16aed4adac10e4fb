#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long random walk of user actions over the real window (offscreen).
# Usage: scripts/monkey.sh [actions] [seed]   (default 100000 actions, a new seed)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export ZENTROLAB_MONKEY_ACTIONS="${1:-100000}"
if [ -n "${2:-}" ]; then export ZENTROLAB_MONKEY_SEED="$2"; fi
exec build/tests/app/monkey_test -maxwarnings 0

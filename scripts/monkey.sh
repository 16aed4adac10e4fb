#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long random walk of user actions over the real window (offscreen).
# Usage: scripts/monkey.sh [actions] [seed]   (default 100000 actions, a new seed)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
export ZENTROLAB_MONKEY_ACTIONS="${1:-100000}"
if [ -n "${2:-}" ]; then export ZENTROLAB_MONKEY_SEED="$2"; fi
# Through ctest, which gives it the window tests' headless environment.
exec ctest --preset monkey

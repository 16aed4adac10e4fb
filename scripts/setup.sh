#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Zentrolab needs to build and test; does nothing
# when they are all present. Usage: scripts/setup.sh [extra-package ...]
set -euo pipefail

# qt6-translations-l10n: Qt's own texts (context menus, standard buttons) in Russian.
# libfontconfig-dev: the program reads the font configuration itself while starting.
# adwaita-qt6: GNOME's widget styles, under which the layout tests check the window too.
# xvfb, openbox, libxcb1-dev: the window tests on a real X server with a real
# window manager (read back through xcb); without the first two they are skipped.
packages=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n libfontconfig-dev libgtest-dev
  libgmock-dev libbenchmark-dev adwaita-qt6 xvfb openbox libxcb1-dev "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
# Another install running at the same time is waited for, not failed on.
lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"

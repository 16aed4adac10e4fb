#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the .deb into a fresh Debian root made with debootstrap, from the
# apt sources this machine uses, and proves there that it installs, that its
# desktop entry and AppStream data validate, and that the installed program
# starts and stays up. Builds the package first when there is none.
# Usage: scripts/check-package.sh [--keep] [package.deb]
#   --keep   leave the root in place afterwards (it is made anew on every run)
#   ZENTROLAB_CHECK_ROOT  the folder for the root (default /var/tmp/zentrolab-check)
set -euo pipefail
# debootstrap, chroot and mount need root.
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=ZENTROLAB_CHECK_ROOT,ZENTROLAB_STAY_UP "$0" "$@"
cd "$(dirname "$0")/.."
keep=0
if [ "${1:-}" = "--keep" ]; then keep=1; shift; fi
scripts/setup.sh debootstrap
deb="${1:-}"
if [ -z "$deb" ]; then
  ls build-pkg/zentrolab_*_amd64.deb >/dev/null 2>&1 || scripts/package.sh
  deb=$(ls -t build-pkg/zentrolab_*_amd64.deb | head -n 1)
fi
deb=$(realpath "$deb")
root=$(realpath -m "${ZENTROLAB_CHECK_ROOT:-/var/tmp/zentrolab-check}")
case "$root/" in "$(pwd)"/* | / | /tmp/ | /var/tmp/)
  echo "refusing to build the root in $root" >&2
  exit 1
  ;;
esac
start=$SECONDS
step() { echo "== [$((SECONDS - start)) s] $*"; }

app=""
remove_root() {
  # Never delete through a mount into the host.
  if [ -d "$root" ] && [ -z "$(findmnt -rn -o TARGET | grep -F "$root")" ]; then rm -rf "$root"; fi
}
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  if [ "$keep" -eq 0 ]; then remove_root; fi
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

# The host's release and first mirror; the root gets all of the host's sources.
. /etc/os-release
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
step "debootstrap $VERSION_CODENAME from $mirror into $root"
remove_root
[ ! -e "$root" ] || { echo "$root is still there (a mount in it?)" >&2; exit 1; }
debootstrap --variant=minbase "$VERSION_CODENAME" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
mount -t proc proc "$root/proc"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" >"$root.install.log" 2>&1 ||
  { tail -n 30 "$root.install.log" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$root.install.log") packages set up; full log in $root.install.log"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' zentrolab qt6-translations-l10n
in_root dpkg -L zentrolab | grep -E '\.[a-z0-9]+$|/bin/'
if in_root ldd /usr/bin/zentrolab | grep 'not found'; then exit 1; fi

step "desktop entry, AppStream data and icons, as installed"
in_root apt-get install -y -q --no-install-recommends desktop-file-utils appstream >>"$root.install.log" 2>&1
desktop=/usr/share/applications/org.zentrolab.Zentrolab.desktop
in_root desktop-file-validate "$desktop"
# The package's files alone, so that validate-tree also checks that the
# metadata finds its desktop entry and icon.
in_root sh -c 'rm -rf /tmp/tree && dpkg -L zentrolab | while read -r f; do
  [ -f "$f" ] && mkdir -p "/tmp/tree${f%/*}" && cp "$f" "/tmp/tree$f"; done; true'
in_root appstreamcli validate --no-net /usr/share/metainfo/org.zentrolab.Zentrolab.metainfo.xml
in_root appstreamcli validate-tree --no-net /tmp/tree
icon=$(in_root sed -n 's/^Icon=//p' "$desktop")
in_root sh -c "ls /usr/share/icons/hicolor/*/apps/$icon.*"

step "the installed program starts (offscreen) as a normal user and stays up"
in_root useradd -m tester
in_root install -d -m 0700 -o tester -g tester /tmp/runtime-tester
chroot --userspec=tester:tester "$root" env -i PATH=/usr/bin:/bin HOME=/home/tester \
  LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime-tester QT_QPA_PLATFORM=offscreen \
  zentrolab >"$root.run.log" 2>&1 &
app=$!
stay=${ZENTROLAB_STAY_UP:-5}
sleep "$stay"
if ! kill -0 "$app" 2>/dev/null; then
  wait "$app" && status=0 || status=$?
  app=""
  echo "zentrolab ended within $stay s (exit status $status):" >&2
  cat "$root.run.log" >&2
  exit 1
fi
echo "running as $(readlink "/proc/$app/exe") for $stay s, $(awk '/VmRSS/ {print $2, $3}' "/proc/$app/status") resident"
[ -s "$root.run.log" ] && { echo "its output:"; cat "$root.run.log"; }

step "done: installs, validates, starts"

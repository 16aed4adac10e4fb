#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package in a fresh Debian root (debootstrap minbase, from
# the apt sources this machine uses): that it installs, that the installed
# program starts and stays up as a normal user, that its autopkgtest passes
# with the null runner, and that it purges clean.
# Usage: scripts/check-package.sh [--keep] [--from-source | package.deb]
#   package.deb    the package to check; by default build-deb/'s, made by
#                  scripts/package.sh when there is none
#   --from-source  first builds the package in the root, which then holds only
#                  the base system, devscripts, equivs and the Build-Depends:
#                  twice, from the same source package of the tracked files, by
#                  two users in two folders with another umask, locale and time
#                  zone; the two builds' packages must be byte for byte the same
#   --keep         leave the root in place afterwards (it is made anew on every run)
#   ZENTROLAB_CHECK_ROOT  the folder for the root (default /var/tmp/zentrolab-check)
#   ZENTROLAB_CACHE       keeps the minbase root as a tarball (default ~/.cache/zentrolab)
#   DEB_BUILD_OPTIONS     passed on to the builds (nocheck, parallel=N)
set -euo pipefail
cache=${ZENTROLAB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentrolab}
# debootstrap, chroot and mount need root.
[ "$(id -u)" -eq 0 ] ||
  exec sudo --preserve-env=ZENTROLAB_CHECK_ROOT,ZENTROLAB_STAY_UP,DEB_BUILD_OPTIONS \
    ZENTROLAB_CACHE="$cache" "$0" "$@"
cd "$(dirname "$0")/.."
keep=0
from_source=0
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --from-source) from_source=1 ;;
    *) break ;;
  esac
  shift
done
scripts/setup.sh debootstrap dpkg-dev lintian
version=$(dpkg-parsechangelog -S Version)
deb=""
if [ "$from_source" -eq 0 ]; then
  deb="${1:-}"
  if [ -z "$deb" ]; then
    ls build-deb/zentrolab_*_amd64.deb >/dev/null 2>&1 || scripts/package.sh
    deb=$(ls -t build-deb/zentrolab_*_amd64.deb | head -n 1)
  fi
  deb=$(realpath "$deb")
fi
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
  for mount in dev/pts proc; do
    if mountpoint -q "$root/$mount"; then umount "$root/$mount"; fi
  done
  if [ "$keep" -eq 0 ]; then remove_root; fi
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }
apt_in_root() { in_root apt-get install -y -q --no-install-recommends "$@" >>"$root.install.log" 2>&1 ||
  { tail -n 30 "$root.install.log" >&2; exit 1; }; }
# The tracked files as they stand in the working tree, in a folder of the root.
copy_tree() { mkdir -p "$root$1" && git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$root$1"; }

# The host's release and first mirror; the root gets all of the host's sources.
# The minbase root is made once and kept as a tarball: every run starts from a
# copy of it that nothing has touched.
. /etc/os-release
minbase="$cache/debian-$VERSION_CODENAME-minbase.tar"
if [ ! -s "$minbase" ]; then
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  step "debootstrap $VERSION_CODENAME from $mirror, kept in $minbase"
  remove_root
  debootstrap --variant=minbase "$VERSION_CODENAME" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
  mkdir -p "$cache"
  tar -C "$root" --numeric-owner -cf "$minbase.part" . && mv "$minbase.part" "$minbase"
fi
step "a fresh root in $root from $minbase"
remove_root
[ ! -e "$root" ] || { echo "$root is still there (a mount in it?)" >&2; exit 1; }
mkdir -p "$root"
tar -C "$root" --numeric-owner -xf "$minbase"
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
mount -t proc proc "$root/proc"
: >"$root.install.log"
in_root apt-get update -qq

if [ "$from_source" -eq 1 ]; then
  step "devscripts and equivs, then the Build-Depends through mk-build-deps"
  apt_in_root devscripts equivs
  src=/srv/source
  copy_tree "$src/zentrolab-$version"
  in_root sh -c "cd $src && dpkg-source -b zentrolab-$version >/dev/null && rm -r zentrolab-$version"
  in_root sh -c "cd /tmp && dpkg-source --no-check -x $src/zentrolab_$version.dsc deps >/dev/null"
  in_root sh -c "cd /tmp && mk-build-deps --install --remove \
    --tool 'apt-get -y -q --no-install-recommends' deps/debian/control" >>"$root.install.log" 2>&1 ||
    { tail -n 30 "$root.install.log" >&2; exit 1; }
  echo "$(in_root dpkg-query -W | wc -l) packages in the root"

  # Two builders that differ in everything the package must not record, at the
  # same time. name folder umask locale time zone
  builds=("builder /home/builder/build 0022 C.UTF-8 UTC"
    "packager /srv/elsewhere/deep/path 0077 C <+1245>-12:45")
  debs=()
  pids=()
  for build in "${builds[@]}"; do
    read -r user folder mask locale zone <<<"$build"
    step "dpkg-buildpackage -us -uc -b as $user in $folder (umask $mask, LC_ALL=$locale, TZ=$zone)"
    in_root useradd -m "$user"
    in_root install -d -o "$user" -g "$user" "$folder"
    chroot --userspec="$user:$user" "$root" env -i PATH=/usr/bin:/bin HOME="/home/$user" \
      USER="$user" LOGNAME="$user" LC_ALL="$locale" TZ="$zone" \
      DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" sh -c "umask $mask && cd $folder && began=\$(date +%s) &&
        dpkg-source --no-check -x $src/zentrolab_$version.dsc zentrolab >/dev/null && cd zentrolab &&
        dpkg-buildpackage -us -uc -b && echo built in \$((\$(date +%s) - began)) s" \
      >"$root.build-$user.log" 2>&1 &
    pids+=($!)
    debs+=("$root$folder")
  done
  for i in "${!builds[@]}"; do
    user=${builds[$i]%% *}
    if ! wait "${pids[$i]}"; then
      tail -n 60 "$root.build-$user.log" >&2
      echo "the build as $user failed; its log is $root.build-$user.log" >&2
      exit 1
    fi
    step "$user: $(grep -E '^[0-9]+% tests passed|^built in' "$root.build-$user.log" | paste -sd ' ')"
  done
  shopt -s nullglob # the debug symbols' package, where there is one
  step "the two builds give the same packages"
  identical=1
  for file in "${debs[0]}"/*.deb "${debs[0]}"/*.ddeb; do
    other="${debs[1]}/$(basename "$file")"
    if ! cmp -s "$file" "$other"; then
      identical=0
      echo "$(basename "$file") differs between the builds" >&2
      if command -v diffoscope >/dev/null; then diffoscope "$file" "$other" >&2 || true; fi
    fi
  done
  [ "$identical" -eq 1 ] || exit 1
  (cd "${debs[0]}" && sha256sum -- *.deb *.ddeb)
  echo "byte for byte the same"
  step "lintian on the first build's .changes"
  lintian --fail-on error,warning --pedantic --info "${debs[0]}"/zentrolab_"$version"_*.changes
  echo "lintian: no errors or warnings"
  deb=$(ls "${debs[0]}"/zentrolab_"$version"_*.deb)
  shopt -u nullglob
  # The package is then installed with what it depends on, not with what built it.
  in_root apt-get purge -y -q --autoremove zentrolab-build-deps >>"$root.install.log" 2>&1
fi

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
before=$(in_root sh -c 'find / -xdev -path /proc -prune -o -path /tmp -prune -o -print | sort' |
  tee "$root.files-before")
in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" >>"$root.install.log" 2>&1 ||
  { tail -n 30 "$root.install.log" >&2; exit 1; }
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' zentrolab qt6-translations-l10n
in_root dpkg -L zentrolab | grep -E '\.[a-z0-9]+$|/bin/'
if in_root ldd /usr/bin/zentrolab | grep 'not found'; then exit 1; fi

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
kill "$app"
wait "$app" 2>/dev/null || true
app=""
[ -s "$root.run.log" ] && { echo "its output:"; cat "$root.run.log"; }

step "autopkgtest with the null runner (the desktop files, the Ohm's law page typed into)"
apt_in_root autopkgtest
copy_tree /tmp/tests/zentrolab
mount --bind /dev/pts "$root/dev/pts"
in_root autopkgtest -B /tmp/tests/zentrolab -- null >"$root.autopkgtest.log" 2>&1 && status=0 || status=$?
umount "$root/dev/pts"
# The results stand in the log twice: as each test ends and in the summary.
grep -E '^(U = |first page|PASS|FAIL)|^[a-z-]+ +(PASS|FAIL|SKIP)' "$root.autopkgtest.log" | awk '!seen[$0]++' || true
if [ "$status" -ne 0 ]; then
  echo "autopkgtest exited with $status; its log is $root.autopkgtest.log" >&2
  exit 1
fi

step "apt-get purge zentrolab leaves nothing of it"
in_root apt-get purge -y -q --autoremove zentrolab >>"$root.install.log" 2>&1
in_root dpkg-query -W -f='${Status}\n' zentrolab 2>/dev/null | grep -v 'not-installed' &&
  { echo "zentrolab is still known to dpkg" >&2; exit 1; }
after=$(in_root sh -c 'find / -xdev -path /proc -prune -o -path /tmp -prune -o -print | sort')
left=$(comm -13 <(echo "$before") <(echo "$after") | grep -Ei 'zentrolab' || true)
if [ -n "$left" ]; then
  echo "left behind after the purge:" >&2
  echo "$left" >&2
  exit 1
fi
echo "nothing named zentrolab is left"

step "done: installs, starts, passes its autopkgtest, purges clean"

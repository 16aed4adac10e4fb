#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Zentrolab against the floor (bench/startup/floor.cpp: a bare Qt
# Widgets window with as many widgets), both built Release in build-bench/
# (the bench preset).
# Runs them alternately under Xvfb and prints, for each, the median and range of
#   - the wall time from starting the process to its main window being mapped
#     (the MapNotify that xev sees on the root window),
#   - the CPU time the process had used by then (all its threads, read from the
#     kernel's process CPU clock: less swayed than the wall time by other work
#     on the machine), and
#   - the peak resident memory (VmHWM from /proc) a second after that,
# and the ratios of the medians. Then, from startup_phases (one binary for
# both, so their loading is alike), the CPU time inside the process by phase,
# up to the map request and on to the end of the first paint, and the
# instructions each runs to its first paint (callgrind: the same count on every
# run, whatever else the machine does).
# Usage: bench/startup.sh [RUNS]   (default 15 of each, at least 10)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
[ "$runs" -ge 10 ] || { echo "at least 10 runs of each" >&2; exit 1; }
scripts/setup.sh xvfb x11-utils xdotool coreutils valgrind
cmake --preset bench >/dev/null
cmake --build --preset bench --target zentrolab startup_floor count_widgets startup_phases cpu_time \
  >/dev/null
build="build-bench" # the bench preset's
tools="$build/bench/startup"
ours="$build/src/app/zentrolab"
floor="$tools/startup_floor"
cpu_time="$tools/cpu_time"

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The floor gets as many widgets as our window; the mixes of classes are kept.
QT_QPA_PLATFORM=offscreen "$tools/count_widgets" --types >"$build/widgets-zentrolab.txt"
widgets=$(tail -n 1 "$build/widgets-zentrolab.txt")
QT_QPA_PLATFORM=offscreen "$floor" --count "$widgets" >"$build/widgets-floor.txt"
floor_widgets=$(tail -n 1 "$build/widgets-floor.txt")

server=""
watcher=""
cleanup() {
  [ -z "$watcher" ] || kill "$watcher" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# One line per window mapped on the screen: its id.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure 2>/dev/null |
  sed -un '/^MapNotify/{n;s/.*window \(0x[0-9a-f]*\).*/\1/p}' >"$work/maps" &
watcher=$!
exec 4<"$work/maps"

# One start: prints "wall-ms cpu-ms peak-kB".
measure() {
  local line
  while read -r -t 0.05 -u 4 line; do :; done # nothing left from before
  local t0=$EPOCHREALTIME
  "$1" >/dev/null 2>&1 &
  local pid=$!
  read -r -t 30 -u 4 window || { echo "$1: no window within 30 s" >&2; exit 1; }
  local t1=$EPOCHREALTIME
  # All threads, those already ended too (summing /proc/PID/task/* would miss them).
  local cpu
  cpu=$("$cpu_time" "$pid")
  sleep 1
  [ "$(xdotool getwindowpid "$window")" = "$pid" ] ||
    { echo "$1: the window mapped was not its own" >&2; exit 1; }
  local peak
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local us=$((${t1/./} - ${t0/./}))
  echo "$((us / 1000)).$((us % 1000 / 100)) $cpu $peak"
}

load=$(cut -d " " -f 1-3 /proc/loadavg)
# A warm-up start of each, then alternating, the order swapped every round.
measure "$ours" >/dev/null
measure "$floor" >/dev/null
: >"$work/ours"
: >"$work/floor"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    measure "$ours" >>"$work/ours"
    measure "$floor" >>"$work/floor"
  else
    measure "$floor" >>"$work/floor"
    measure "$ours" >>"$work/ours"
  fi
done

# median min max of column $2 of file $1
stats() { awk -v c="$2" '{print $c}' "$1" | sort -n | awk '{v[NR] = $1}
  END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR]}'; }
row() { # name widgets file
  local t c m
  t=$(stats "$3" 1)
  c=$(stats "$3" 2)
  m=$(stats "$3" 3)
  printf "%-10s %7s" "$1" "$2"
  awk -v t="$t" -v c="$c" -v m="$m" 'BEGIN {
    split(t, a, " "); split(c, b, " "); split(m, d, " ")
    printf " %7.1f (%5.1f-%5.1f) %7.1f (%5.1f-%5.1f) %6.1f (%4.1f-%4.1f)\n", a[1], a[2], a[3],
      b[1], b[2], b[3], d[1] / 1024, d[2] / 1024, d[3] / 1024}'
}
ratio() { awk -v a="$(stats "$work/ours" "$1")" -v b="$(stats "$work/floor" "$1")" \
  'BEGIN {split(a, x, " "); split(b, y, " "); printf "%.2fx", x[1] / y[1]}'; }
echo "start-up to the main window mapped, Xvfb, $runs runs each, medians (min-max)"
echo "load average before: $load (other work on the machine skews the wall times)"
printf "%-10s %7s %21s %21s %19s\n" "" widgets "wall time, ms" "CPU time, ms" "peak RSS, MB"
row zentrolab "$widgets" "$work/ours"
row floor "$floor_widgets" "$work/floor"
printf "%-10s %7s %21s %21s %19s\n" ratio "" "$(ratio 1)" "$(ratio 2)" "$(ratio 3)"
echo "widgets by class: $build/widgets-zentrolab.txt, $build/widgets-floor.txt"

# Phases: one line "entered prepared built shown painted" (CPU ms) per start.
: >"$work/phases-ours"
: >"$work/phases-floor"
for i in $(seq "$runs"); do
  "$tools/startup_phases" zentrolab >>"$work/phases-ours" 2>/dev/null
  "$tools/startup_phases" floor "$widgets" >>"$work/phases-floor" 2>/dev/null
done
phases() { # name file: medians of each phase and of the two totals
  awk '{print $2 - $1, $3 - $2, $4 - $3, $4, $5 - $4, $5}' "$2" >"$2.d"
  printf "%-10s" "$1"
  for c in 1 2 3 4 5 6; do printf " %9.1f" "$(stats "$2.d" "$c" | cut -d " " -f 1)"; done
  echo
}
echo
echo "CPU time inside the process by phase, ms (medians of $runs runs each)"
printf "%-10s %9s %9s %9s %9s %9s %9s\n" "" "app" "window" "show()" "to map" "1st paint" "to paint"
phases zentrolab "$work/phases-ours"
phases floor "$work/phases-floor"
printf "%-10s" ratio
for c in 1 2 3 4 5 6; do
  awk -v a="$(stats "$work/phases-ours.d" "$c")" -v b="$(stats "$work/phases-floor.d" "$c")" \
    'BEGIN {split(a, x, " "); split(b, y, " "); printf " %8.2fx", x[1] / y[1]}'
done
echo
echo "(app: QApplication and the program's own set-up; to map: from exec to the map"
echo " request, loading included; 1st paint: from there to the first paint done)"

# Instructions in user space, counted by callgrind, of one start of each.
instructions() { # name args...: "to-map first-paint total" in millions
  local name=$1 pid
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" "$tools/startup_phases" "$@" \
    >/dev/null 2>&1 &
  pid=$!
  wait "$pid"
  # The file of the process itself (a helper it forks writes one too).
  callgrind_annotate --inclusive=yes "$work/cg.$pid" 2>/dev/null | awk -v n="$name" '
    /PROGRAM TOTALS/ {gsub(",", "", $1); total = $1}
    /QCoreApplication::exec\(\)/ && !paint {gsub(",", "", $1); paint = $1}
    END {printf "%-10s %9.1f %9.1f %9.1f\n", n, (total - paint) / 1e6, paint / 1e6, total / 1e6}'
}
echo
echo "instructions to the first paint done, millions (callgrind, one start each)"
printf "%-10s %9s %9s %9s\n" "" "to map" "1st paint" "to paint"
instructions zentrolab zentrolab | tee "$work/cg-ours"
instructions floor floor "$widgets" | tee "$work/cg-floor"
printf "%-10s" ratio
paste "$work/cg-ours" "$work/cg-floor" | awk '{printf " %8.2fx %8.2fx %8.2fx\n", $2 / $6, $3 / $7, $4 / $8}'

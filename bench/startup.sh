#!/usr/bin/env bash
# Start-up of Zentrolab against the floor (bench/startup/floor.cpp: a bare Qt
# Widgets window with as many widgets), both built Release in build-bench/.
# Runs them alternately under Xvfb and prints, for each, the median and range of
#   - the wall time from starting the process to its main window being mapped
#     (the MapNotify that xev sees on the root window), and
#   - the peak resident memory (VmHWM from /proc) a second after that,
# and the ratios of the medians.
# Usage: bench/startup.sh [RUNS]   (default 15 of each, at least 10)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
[ "$runs" -ge 10 ] || { echo "at least 10 runs of each" >&2; exit 1; }
scripts/setup.sh xvfb x11-utils xdotool coreutils
build=build-bench
cmake -S bench/startup -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zentrolab startup_floor count_widgets >/dev/null
ours="$build/zentrolab/src/app/zentrolab"
floor="$build/startup_floor"

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The floor gets as many widgets as our window; the mixes of classes are kept.
QT_QPA_PLATFORM=offscreen "$build/count_widgets" --types >"$build/widgets-zentrolab.txt"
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

# One start: prints "milliseconds kilobytes".
measure() {
  local line
  while read -r -t 0.05 -u 4 line; do :; done # nothing left from before
  local t0=$EPOCHREALTIME
  "$1" >/dev/null 2>&1 &
  local pid=$!
  read -r -t 30 -u 4 window || { echo "$1: no window within 30 s" >&2; exit 1; }
  local t1=$EPOCHREALTIME
  sleep 1
  [ "$(xdotool getwindowpid "$window")" = "$pid" ] ||
    { echo "$1: the window mapped was not its own" >&2; exit 1; }
  local peak
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((${t1/./} - ${t0/./}) / 1000)).$(((${t1/./} - ${t0/./}) % 1000 / 100)) $peak"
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
read -r ot otmin otmax < <(stats "$work/ours" 1)
read -r ft ftmin ftmax < <(stats "$work/floor" 1)
read -r om ommin ommax < <(stats "$work/ours" 2)
read -r fm fmmin fmmax < <(stats "$work/floor" 2)
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
echo "start-up to the main window mapped, Xvfb, $runs runs each, medians (min-max)"
echo "load average before: $load (other work on the machine skews the times)"
printf "%-10s %8s %28s %26s\n" "" widgets "time, ms" "peak RSS, MB"
printf "%-10s %8s %10.1f (%6.1f-%6.1f) %10s (%5s-%5s)\n" zentrolab "$widgets" "$ot" "$otmin" "$otmax" \
  "$(mb "$om")" "$(mb "$ommin")" "$(mb "$ommax")"
printf "%-10s %8s %10.1f (%6.1f-%6.1f) %10s (%5s-%5s)\n" floor "$floor_widgets" "$ft" "$ftmin" "$ftmax" \
  "$(mb "$fm")" "$(mb "$fmmin")" "$(mb "$fmmax")"
awk -v ot="$ot" -v ft="$ft" -v om="$om" -v fm="$fm" \
  'BEGIN {printf "%-10s %8s %10.2fx %25.2fx\n", "ratio", "", ot / ft, om / fm}'
echo "widgets by class: $build/widgets-zentrolab.txt, $build/widgets-floor.txt"

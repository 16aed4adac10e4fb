#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# the given number of seconds, one after the other, printing its execution
# count. New inputs go to build-fuzz/corpus/<target>/ (the seeds in
# fuzz/corpus/ are only read); a crashing input is saved in
# build-fuzz/artifacts/ and the script fails.
# Usage: scripts/fuzz.sh <seconds> [target ...]   (targets: parse_value
# format_result split_run_time; default all)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh <seconds> [target ...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parse_value format_result split_run_time)

scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/artifacts build-fuzz/logs
failed=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/logs/$target.log"
  status=0
  build-fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ $status -eq 0 ]; then
    echo "$target: ${runs:-?} executions in ${seconds} s, nothing found"
  else
    echo "$target: FAILED after ${runs:-?} executions (exit $status), see $log" >&2
    grep -A3 -m1 -E '^(fuzz property broken|==[0-9]+==ERROR)|runtime error' "$log" >&2 || true
    failed=1
  fi
done
exit $failed

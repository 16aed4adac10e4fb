#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds everything (libraries, executable, tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs the
# whole test suite there headless. Any finding fails its test: undefined
# behaviour aborts at once, and leaks fail at exit. Qt's own libraries are not
# instrumented; the leaks that are theirs are suppressed in
# cmake/lsan-suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libasan8 libubsan1
# The benchmarks are not part of the suite, so they are not built here.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTROLAB_SANITIZE=ON \
  -DZENTROLAB_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j2

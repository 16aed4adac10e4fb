#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds everything (libraries, executable, tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs the
# whole test suite there headless. Any finding fails its test: undefined
# behaviour aborts at once, and leaks fail at exit (the asan test preset holds
# the sanitizers' options). Qt's own libraries are not instrumented; the leaks
# that are theirs are suppressed in cmake/lsan-suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libasan8 libubsan1
# The benchmarks are not part of the suite, so the preset leaves them out.
cmake --preset asan "$@" >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

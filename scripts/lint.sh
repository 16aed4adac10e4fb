#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that need no test run: every file carries its licence (reuse
# lint), every tracked C++ file is formatted as .clang-format says, and
# clang-tidy finds nothing (scripts/tidy.py, .clang-tidy: bugprone-*, performance-* and the
# naming rules of CONTRIBUTING.md) in src/ and tests/, compiled as the default
# preset compiles them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh reuse clang-format clang-tidy

echo "== reuse lint"
report=$(reuse lint) || { echo "$report" >&2; exit 1; }
tail -n 1 <<<"$report"

echo "== clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "$(git ls-files '*.cpp' '*.h' | wc -l) files formatted"

echo "== clang-tidy"
# The compile database, and the files moc generates, which the tests include.
cmake --preset default >/dev/null
ninja -C build -t targets all | sed -n 's/^\([^:/]*_autogen\): phony$/\1/p' | xargs ninja -C build >/dev/null
scripts/tidy.py build

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Runs cppcheck over the game's own sources (core, storage, toolkit, screens, history, app) as
# the build compiles them. Any finding not suppressed in
# cppcheck-suppressions.txt (or inline, with its reason) fails.
# Usage: cppcheck.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v cppcheck >/dev/null || fail "cppcheck is missing (scripts/setup installs it)"

own=$build/packaging-test/cppcheck
mkdir -p "$own/cache"
count=$(cmake -DIN="$build/compile_commands.json" -DOUT="$own/compile_commands.json" -DSOURCE="$src" \
    -P "$src/tests/packaging/own_compile_commands.cmake" 2>&1) || fail "$count"

cppcheck --project="$own/compile_commands.json" \
    --library=qt --enable=warning,style,performance,portability \
    --inline-suppr --suppressions-list="$src/tests/packaging/cppcheck-suppressions.txt" \
    --suppress='*:/usr/*' --suppress=missingIncludeSystem \
    --cppcheck-build-dir="$own/cache" -j "$(nproc)" --quiet --error-exitcode=1 \
    --template='{file}:{line}: {severity}: {message} [{id}]' ||
    fail "cppcheck has findings in the game's $count sources"
echo "cppcheck: $count sources clean"

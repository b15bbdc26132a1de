#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Runs clang-tidy, with the checks in the top-level .clang-tidy, over the
# game's own sources (core, storage, toolkit, screens, history, app) as the build compiles them.
# Any finding fails.
# Usage: clang_tidy.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v run-clang-tidy >/dev/null || fail "run-clang-tidy is missing (scripts/setup installs clang-tidy)"

own=$build/packaging-test/clang-tidy
mkdir -p "$own"
count=$(cmake -DIN="$build/compile_commands.json" -DOUT="$own/compile_commands.json" -DSOURCE="$src" \
    -P "$src/tests/packaging/own_compile_commands.cmake" 2>&1) || fail "$count"

log=$own/clang-tidy.log
status=0
run-clang-tidy -quiet -p "$own" -j "$(nproc)" >"$log" 2>&1 || status=$?
# Findings only, without colours, commands and counts of system-header warnings.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -Ev '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|Enabled checks:|Running clang-tidy)' |
    grep -v '^[[:space:]]*$' || true)
if [ "$status" -ne 0 ] || grep -Eq '(warning|error):' <<<"$findings"; then
    echo "$findings"
    fail "clang-tidy has findings in the game's $count sources (log: $log)"
fi
echo "clang-tidy: $count sources clean"

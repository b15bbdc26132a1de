#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
#
# scripts/test reports everything it ran: a copy of it runs over stand-ins
# for the setup, the builds and ctest that fail as each case says. Whatever
# fails, the sanitizer run still starts when its build succeeds, the end
# lists what failed (by test name), and the status is 1; all passing, 0.
# Usage: check_test_script.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
work=$(realpath -m "$build")/packaging-test/test-script
fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-ins: scripts/build and cmake (the sanitizer build) fail when
# their case says; ctest fails in the folders the case names, leaving the
# failing tests' list where ctest leaves it, and notes where it ran.
rm -rf "$work"
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$src/scripts/test" "$work/tree/scripts/test"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/setup"
printf '#!/bin/sh\nmkdir -p "$1"\n[ -z "$FAIL_BUILD" ]\n' >"$work/tree/scripts/build"
printf '#!/bin/sh\n[ -z "$FAIL_ASAN_BUILD" ]\n' >"$work/bin/cmake"
cat >"$work/bin/ctest" <<'EOF'
#!/bin/sh
dir=$PWD
while [ $# -gt 0 ]; do
    [ "$1" = --test-dir ] && dir=$2
    shift
done
echo "$(basename "$dir")" >>"$RAN"
case " $FAIL_TESTS_IN " in
*" $(basename "$dir") "*)
    mkdir -p "$dir/Testing/Temporary"
    printf '7:tst_game_over\n12:e2e_wholeGames\n' >"$dir/Testing/Temporary/LastTestsFailed.log"
    exit 8 ;;
esac
EOF
chmod +x "$work/tree/scripts/"* "$work/bin/"*

# case | FAIL_BUILD | FAIL_ASAN_BUILD | FAIL_TESTS_IN | status | ctest ran in |
# what the end says (;-separated)
cases="all pass||||0|build build-asan|every test passed
a test fails|||build|1|build build-asan|FAILED;tests in build:;tst_game_over;e2e_wholeGames
the build fails|yes|||1|build-asan|the build in build/ (its tests did not run)
the sanitizer build fails||yes||1|build|the sanitizer build in build-asan/
the sanitizer run fails|||build-asan|1|build build-asan|tests in build-asan:;tst_game_over
both runs fail|||build build-asan|1|build build-asan|tests in build:;tests in build-asan:"

while IFS='|' read -r name fail_build fail_asan fail_tests want_status want_ran want_end; do
    rm -rf "$work/ran" "$work/tree/build" "$work/tree/build-asan"
    status=0
    output=$(PATH=$work/bin:$PATH RAN=$work/ran FAIL_BUILD=$fail_build FAIL_ASAN_BUILD=$fail_asan \
        FAIL_TESTS_IN=$fail_tests "$work/tree/scripts/test" 2>&1) || status=$?
    [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status: $output"
    ran=$(tr '\n' ' ' <"$work/ran" 2>/dev/null | sed 's/ $//')
    [ "$ran" = "$want_ran" ] || fail "$name: ctest ran in '$ran', not '$want_ran': $output"
    end=$(tail -n 8 <<<"$output")
    IFS=';' read -ra wanted <<<"$want_end"
    for words in "${wanted[@]}"; do
        grep -qF -- "$words" <<<"$end" || fail "$name: the end does not say '$words': $end"
    done
done <<<"$cases"
echo "scripts/test: runs every step whatever fails, lists the failures, and says so in its status"

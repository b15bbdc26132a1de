#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
#
# Runs scripts/spdx-headers over a copy of the sources: afterwards every
# source has the licence lines first (after its #! line), scripts keep their
# #! line and their mode, other files are untouched, and a second run
# changes nothing.
# Usage: check_spdx_script.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
copy=$build/packaging-test/spdx
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$copy"
mkdir -p "$copy"
tar -C "$src" --exclude=./.git --exclude='./build*' --exclude=./shots -cf - . | tar -C "$copy" -xf -
sums() { (cd "$copy" && find . -type f -exec md5sum {} + | LC_ALL=C sort -k2); }
modes() { (cd "$copy" && find . -type f -printf '%m %p\n' | LC_ALL=C sort -k2); }
before=$(sums) before_modes=$(modes)

"$copy/scripts/spdx-headers" "$copy" >/dev/null
"$copy/scripts/spdx-headers" --check "$copy" >/dev/null || fail "sources still lack the header after the script"
[ "$(modes)" = "$before_modes" ] || fail "the script changed file modes"

first_lines() { head -n "$2" "$copy/$1"; }
[ "$(first_lines core/CMakeLists.txt 2)" = "# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team" ] || fail "core/CMakeLists.txt: $(first_lines core/CMakeLists.txt 2)"
[ "$(first_lines app/main.cpp 2)" = "// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team" ] || fail "app/main.cpp: $(first_lines app/main.cpp 2)"
[ "$(first_lines scripts/setup 3)" = "#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team" ] || fail "scripts/setup: $(first_lines scripts/setup 3)"

# Only the sources changed, and only by their first lines.
changed=$( (diff <(echo "$before") <(sums) || true) | sed -n 's/^> [0-9a-f]*  \.\///p')
for file in $changed; do
    case $file in
    *.cpp | *.h | *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) ;;
    *) [ "$(head -c2 "$copy/$file")" = '#!' ] || fail "the script changed $file, which is not a source" ;;
    esac
    cmp -s <(grep -v '^\(//\|#\) SPDX-' "$copy/$file") <(grep -v '^\(//\|#\) SPDX-' "$src/$file") ||
        fail "the script changed more than the header of $file"
done
[ -n "$changed" ] || echo "(every source had its header already)"

after=$(sums)
"$copy/scripts/spdx-headers" "$copy" >/dev/null
[ "$(sums)" = "$after" ] || fail "a second run changed files"
echo "spdx-headers: adds the header once, to sources only"

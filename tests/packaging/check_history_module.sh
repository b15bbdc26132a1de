#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Checks how the game and its history module fit together: the game does not
# link Qt Charts (the module brings it when the player first opens a history
# window), and neither links Qt SQL or the SQLite store; the module defines
# nothing that the game's own libraries define (no second copy of the forms,
# the toolkit, the rules or the store); and every symbol the module needs
# from the game, the game's binary exports.
# Usage: check_history_module.sh GAME MODULE ARCHIVE...
set -euo pipefail
game=$1 module=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

if readelf -d "$game" | grep -q 'NEEDED.*libQt6Charts'; then
    fail "$game links Qt Charts, which must wait for the first history window"
fi
readelf -d "$module" | grep -q 'NEEDED.*libQt6Charts' || fail "$module does not link Qt Charts"
# Qt SQL comes with the SQLite store, which the game loads when it opens its
# history; the module reads the store through the game's GameStore.
for library in libQt6Sql pentaro_sqlite_store; do
    if readelf -d "$game" "$module" | grep -q "NEEDED.*$library"; then
        fail "$game or $module links $library, which must wait for the store to be opened"
    fi
done

# Strong definitions (code, data, read-only data, bss) by mangled name.
strong() { awk '$2 ~ /^[TDBR]$/ {print $3}' | LC_ALL=C sort -u; }
game_defines=$(nm --defined-only -g "$@" 2>/dev/null | strong)
module_defines=$(nm -D --defined-only "$module" | strong)
copies=$(LC_ALL=C comm -12 <(echo "$game_defines") <(echo "$module_defines"))
[ -z "$copies" ] || fail "$module carries copies of the game's own code:
$(echo "$copies" | head -20 | c++filt)"

# What the module takes from the game's libraries must be in the binary's
# dynamic symbol table.
needed=$(nm -D --undefined-only "$module" | awk '{print $2}' | LC_ALL=C sort -u |
    LC_ALL=C comm -12 - <(echo "$game_defines"))
[ -n "$needed" ] || fail "$module takes nothing from the game: it must carry a copy of it"
exported=$(nm -D --defined-only "$game" | awk '{print $3}' | LC_ALL=C sort -u)
missing=$(LC_ALL=C comm -23 <(echo "$needed") <(echo "$exported"))
[ -z "$missing" ] || fail "$game does not export what $module needs:
$(echo "$missing" | head -20 | c++filt)"
echo "history module: takes $(echo "$needed" | wc -l) symbols from the game, copies none; the game does not link Qt Charts or Qt SQL"

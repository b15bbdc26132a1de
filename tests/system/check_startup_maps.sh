#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Starts the real game in a real X server (Xvfb with openbox) and reads what
# it has mapped once the title screen is up, and a moment later: neither Qt
# Charts nor the history module may be there, since start-up must not pay
# for windows the player has not opened. Qt SQL and the SQLite store wait
# until the title is up: not there with its first frame, and there a second
# later, when the game has been prepared behind the title for the first Go
# to the Game. Prints what it found.
# Usage: check_startup_maps.sh SOURCE_DIR GAME
set -euo pipefail
src=$1 game=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

eval "$("$src/scripts/xsession" 1024x768)"
home=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    kill $XSESSION_PIDS 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

# A fresh data folder, so that the game's store does not touch the user's.
XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "$game" >/dev/null 2>&1 &
pid=$!

mapped() { awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u; }

# The title screen in front of the backdrop: two windows of the game shown.
# What is mapped is read just before each look at the screen, so that the
# reading that goes with the first look to find them is from no later than
# a moment after the title's first frame, however slow the look.
for _ in $(seq 3000); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended at start-up"
    at_title=$(mapped)
    shown=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l || true)
    [ "$shown" -ge 2 ] && break
    sleep 0.01
done
[ "$shown" -ge 2 ] || fail "the title screen did not come up within 30 s"

for moment in "title shown" "a second later"; do
    if [ "$moment" = "title shown" ]; then objects=$at_title; else objects=$(mapped); fi
    echo "$moment: $(echo "$objects" | wc -l) shared objects mapped," \
        "Qt libraries: $(echo "$objects" | sed -n 's|.*/libQt6\([A-Za-z]*\)\.so.*|\1|p' | sort -u | tr '\n' ' ')"
    if grep -q 'libQt6Charts' <<<"$objects"; then fail "Qt Charts is mapped at start-up ($moment)"; fi
    if grep -q 'pentaro_history' <<<"$objects"; then fail "the history module is mapped at start-up ($moment)"; fi
    if [ "$moment" = "title shown" ]; then
        if grep -q 'libQt6Sql' <<<"$objects"; then fail "Qt SQL is mapped with the title's first frame"; fi
        if grep -q 'pentaro_sqlite_store' <<<"$objects"; then fail "the SQLite store is mapped with the title's first frame"; fi
    else
        grep -q 'pentaro_sqlite_store' <<<"$objects" || fail "the store is not prepared a second after the title"
    fi
    sleep 1
done
echo "start-up maps: no Qt Charts, no history module; Qt SQL and the SQLite store only once the title is up"

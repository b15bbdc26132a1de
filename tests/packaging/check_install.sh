#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Installs the game into a staging folder (DESTDIR) in the build tree and
# checks what a desktop needs of it: the exact files, a valid desktop entry
# and AppStream metainfo, and names that agree with one another and with the
# program (its desktop file name, its binary, its icon); and its documents:
# the copyright file, the changelog and the manual page.
# Usage: check_install.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
stage=$build/packaging-test/stage
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli dpkg-parsechangelog man; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

# Exactly the expected files, nothing more (no tests, no libraries).
diff -u "$src/tests/packaging/installed_files.txt" \
    <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "installed files differ from tests/packaging/installed_files.txt"
game=$stage/usr/games/pentaro
[ -x "$game" ] || fail "usr/games/pentaro is not executable"
# The installed game finds its history module and its SQLite store where
# they were installed: the folder the game names relative to itself (a
# UTF-16 string in it) holds them.
module_from_game=$(strings -e l "$game" | grep -E '^(\.\./)+[[:alnum:]_./-]+$' || true)
[ -n "$module_from_game" ] || fail "usr/games/pentaro names no folder for its own libraries"
for library in libpentaro_history.so libpentaro_sqlite_store.so; do
    [ -f "$(dirname "$game")/$module_from_game/$library" ] ||
        fail "usr/games/pentaro looks for $library in $module_from_game, which does not hold it"
done

desktop=$stage/usr/share/applications/pentaro.desktop
metainfo=$(echo "$stage"/usr/share/metainfo/*.metainfo.xml)

# desktop-file-validate prints errors, warnings and hints; allow none.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

# AppStream: pass, with pedantic notes at most.
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
if grep -E '^[[:space:]]*[EWI]:' <<<"$out"; then fail "appstreamcli validate has more than pedantic notes"; fi
out=$(appstreamcli validate-tree --no-net "$stage/usr" 2>&1) || fail "appstreamcli validate-tree: $out"
if grep -E '^[[:space:]]*[EWI]:' <<<"$out"; then fail "appstreamcli validate-tree has more than pedantic notes"; fi

key() { sed -n "s/^$1=//p" "$desktop"; }
# Qt names the window after QApplication::setDesktopFileName; the entry's
# file name must be that name for the desktop to match window and entry.
grep -q 'setDesktopFileName(QStringLiteral("pentaro"))' "$src/app/main.cpp" ||
    fail "app/main.cpp no longer sets the desktop file name pentaro"
[ "$(key Exec)" = pentaro ] || fail "Exec is '$(key Exec)', not pentaro"
[ "$(key Icon)" = pentaro ] || fail "Icon is '$(key Icon)', not pentaro"
for size in 16 32 48 64 128 256; do
    png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/pentaro.png
    # PNG width and height: big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done
grep -q '<launchable type="desktop-id">pentaro.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch pentaro.desktop"
grep -q '<binary>pentaro</binary>' "$metainfo" || fail "metainfo does not provide the binary pentaro"
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file is not named after its id $id"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "metainfo does not name the licence GPL-3.0-or-later"

# The copyright file: Debian's machine-readable format, every file under the
# GPL version 3 or later, pointing at the full text Debian ships.
doc=$stage/usr/share/doc/pentaro
copyright=$doc/copyright
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright is not in the machine-readable format"
for line in 'Files: *' 'License: GPL-3+' ' License version 3 can be found in "/usr/share/common-licenses/GPL-3".'; do
    grep -qxF "$line" "$copyright" || fail "copyright lacks the line '$line'"
done
cmp -s "$src/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the text of the GPL version 3"

# Compressed documents: gzip -9n of their source, so the same bytes on every
# build (no name, no time stamp in the header).
gz_of() { gzip -9nc "$1"; }
cmp -s "$doc/changelog.gz" <(gz_of "$src/packaging/changelog") ||
    fail "changelog.gz is not gzip -9n of packaging/changelog"
man_page=$stage/usr/share/man/man6/pentaro.6.gz
cmp -s "$man_page" <(gz_of "$build/packaging/pentaro.6") ||
    fail "pentaro.6.gz is not gzip -9n of the configured manual page"

# The changelog's latest entry is this version, of the metainfo's release date.
changelog=$build/packaging-test/changelog
zcat "$doc/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "the changelog's latest entry is not version $version"
released=$(sed -n 's|.*<release version="[^"]*" date="\([^"]*\)".*|\1|p' "$metainfo" | head -n1)
[ "$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)" = "$released" ] ||
    fail "the changelog's latest entry is not dated $released, as the metainfo's release"

# The manual page: no warnings from man, this version, and every option that
# --help lists (which works without a display).
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$man_page" 2>&1 >/dev/null) ||
    fail "man cannot format pentaro.6: $warnings"
[ -z "$warnings" ] || fail "man warns about pentaro.6: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_page" 2>/dev/null)
grep -q "Pentaro $version" <<<"$page" || fail "the manual page does not name version $version"
help=$(env -u DISPLAY -u QT_QPA_PLATFORM "$game" --help) || fail "pentaro --help fails"
# Qt's options may be written with one dash.
for name in $(grep -oE -- '--[a-z]+' <<<"$help" | sed 's/^--//' | sort -u); do
    grep -qE -- "(^|[ ,])--?${name}([ ,;]|$)" <<<"$page" || fail "the manual page does not name --$name"
done
# ...and the program knows every option the page names.
for name in $(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$build/packaging/pentaro.6" |
    grep -oE '\\-(\\-)?[a-z]+' | sed 's/^\(\\-\)*//' | sort -u); do
    if env -u DISPLAY -u QT_QPA_PLATFORM "$game" "--$name=x" --version 2>&1 | grep -q 'Unknown option'; then
        fail "the manual page names -$name, which pentaro does not know"
    fi
done
echo "installed files: ok"

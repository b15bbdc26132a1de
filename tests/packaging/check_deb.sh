#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Builds the Debian package with CPack and checks its name, its files and
# their checksums, its control fields, that every library the binary, the
# history module and the SQLite store link against comes from a package it
# depends on, that it depends on nothing else but what the game loads, and
# that it recommends what a desktop may want.
# Usage: check_deb.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
out=$build/packaging-test/deb
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=build_deb.sh
source "$src/tests/packaging/build_deb.sh"
deb=$(build_deb "$build" "$out" "$version")
arch=$(dpkg --print-architecture)

listing=$(dpkg-deb -c "$deb")
diff -u "$src/tests/packaging/installed_files.txt" \
    <(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$listing" | LC_ALL=C sort) ||
    fail "packaged files differ from tests/packaging/installed_files.txt"
if awk '$2 != "root/root"' <<<"$listing" | grep .; then fail "entries not owned by root"; fi
grep -Eq '^-rwxr-xr-x .* \./usr/games/pentaro$' <<<"$listing" || fail "usr/games/pentaro is not mode 755"
if awk '$1 ~ /^-/ && $6 != "./usr/games/pentaro" && $1 != "-rw-r--r--"' <<<"$listing" | grep .; then
    fail "data files not mode 644"
fi

field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
    got=$(field "$name")
    [ "$got" = "$want" ] || fail "$name is '$got', not '$want'"
done <<EOF_FIELDS
Package pentaro
Version $version
Architecture $arch
Section games
Priority optional
EOF_FIELDS
# "Name <address>", as Debian wants a contact.
[[ "$(field Maintainer)" =~ ^Pentaro\ Team\ \<[^@\ ]+@[^@\ ]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Pentaro Team <address>'"
# A synopsis on the first line, and a longer text below it.
description=$(field Description)
[ -n "$(head -n1 <<<"$description")" ] || fail "no synopsis in Description"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long part"

# A relation field as bare package names.
names() { field "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep . | sort -u; }
depends=$(names Depends)
# What the game loads while it runs without linking it: Qt SQL's SQLite
# driver and the faces the screens ask for.
loaded="libqt6sql6-sqlite fonts-liberation fonts-dancingscript"
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6sql6 $loaded; do
    grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done
# What a desktop may want: Qt's Wayland window system and Qt's own catalogues.
recommends=$(names Recommends)
for p in qt6-wayland qt6-translations-l10n; do
    grep -qx "$p" <<<"$recommends" || fail "Recommends lacks $p: $(field Recommends)"
done

# Every shared library the binary and its own libraries need is in a
# declared dependency, and none carries debug information.
root=$out/root
dpkg-deb -x "$deb" "$root"
linked=""
for file in usr/games/pentaro usr/lib/games/pentaro/libpentaro_history.so \
    usr/lib/games/pentaro/libpentaro_sqlite_store.so; do
    if objdump -h "$root/$file" | grep -q '\.debug_info'; then fail "$file is not stripped"; fi
    for soname in $(objdump -p "$root/$file" | awk '$1 == "NEEDED" {print $2}'); do
        # Any of the packages that have a file of that name will do (libm.so.6
        # is in libc6 and, for 32-bit programs, in libc6-i386).
        owners=$(dpkg -S "*/$soname" 2>/dev/null | sed 's/:.*//; s/, /\n/g' | sort -u) || true
        [ -n "$owners" ] || fail "no installed package has $soname (needed by $file)"
        grep -qxF "$owners" <<<"$depends" ||
            fail "$soname (needed by $file) comes from $(echo $owners), which Depends does not name"
        linked+=" $owners"
    done
done
# And every dependency is needed: linked, or loaded as above.
for p in $depends; do
    tr ' ' '\n' <<<"$linked $loaded" | grep -qxF -- "$p" ||
        fail "Depends names $p, which the game neither links nor loads: $(field Depends)"
done

# The checksums dpkg verifies: one per file, each right.
dpkg-deb -e "$deb" "$out/control"
[ -f "$out/control/md5sums" ] || fail "no md5sums in the control archive"
[ "$(wc -l <"$out/control/md5sums")" -eq "$(wc -l <"$src/tests/packaging/installed_files.txt")" ] ||
    fail "md5sums does not list every file"
(cd "$root" && md5sum --quiet -c "$out/control/md5sums") || fail "md5sums does not match the files"
echo "debian package $(basename "$deb"): ok"

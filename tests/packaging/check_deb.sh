#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its name, its files and
# its control fields, and that every library the binary and the history
# module link against comes from a package it depends on.
# Usage: check_deb.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
out=$build/packaging-test/deb
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack -G DEB failed"; }
arch=$(dpkg --print-architecture)
deb=$out/pentaro_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(cd "$out" && ls ./*.deb 2>/dev/null)"

listing=$(dpkg-deb -c "$deb")
diff -u "$src/tests/packaging/installed_files.txt" \
    <(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$listing" | LC_ALL=C sort) ||
    fail "packaged files differ from tests/packaging/installed_files.txt"
if awk '$2 != "root/root"' <<<"$listing" | grep .; then fail "entries not owned by root"; fi
grep -Eq '^-rwxr-xr-x .* \./usr/bin/pentaro$' <<<"$listing" || fail "usr/bin/pentaro is not mode 755"

field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
    got=$(field "$name")
    [ "$got" = "$want" ] || fail "$name is '$got', not '$want'"
done <<EOF_FIELDS
Package pentaro
Version $version
Architecture $arch
Maintainer Pentaro Team
Section games
EOF_FIELDS
[ -n "$(field Description)" ] || fail "no Description"

# Depends, as bare package names.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep . | sort -u)
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 \
    fonts-liberation fonts-dancingscript; do
    grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done

# Every shared library the binary and the history module need is in a
# declared dependency, and neither carries debug information.
root=$out/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pentaro usr/lib/pentaro/libpentaro_history.so; do
    if objdump -h "$root/$file" | grep -q '\.debug_info'; then fail "$file is not stripped"; fi
    objdump -p "$root/$file" | awk '$1 == "NEEDED" {print $2}' | while read -r soname; do
        owner=$(dpkg -S "*/$soname" 2>/dev/null | head -n1 | cut -d: -f1) ||
            true
        [ -n "$owner" ] || fail "no installed package has $soname (needed by $file)"
        grep -qx "$owner" <<<"$depends" ||
            fail "$soname (needed by $file) comes from $owner, which Depends does not name"
    done
done
echo "debian package $(basename "$deb"): ok"

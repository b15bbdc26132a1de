#!/usr/bin/env bash
# Installs the game into a staging folder (DESTDIR) in the build tree and
# checks what a desktop needs of it: the exact files, a valid desktop entry
# and AppStream metainfo, and names that agree with one another and with the
# program (its desktop file name, its binary, its icon).
# Usage: check_install.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
stage=$build/packaging-test/stage
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

# Exactly the expected files, nothing more (no tests, no libraries).
diff -u "$src/tests/packaging/installed_files.txt" \
    <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "installed files differ from tests/packaging/installed_files.txt"
[ -x "$stage/usr/bin/pentaro" ] || fail "usr/bin/pentaro is not executable"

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
echo "installed files: ok"

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
#
# Sourced by the package checks: build_deb BUILD_DIR OUT_DIR VERSION builds
# the Debian package with CPack in OUT_DIR (emptied first) and prints its
# path; cpack first builds whatever is out of date.
build_deb() {
    local build=$1 out=$2 version=$3 deb
    rm -rf "$out"
    mkdir -p "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
        { cat "$out/cpack.log" >&2; echo "FAIL: cpack -G DEB failed" >&2; return 1; }
    deb=$out/pentaro_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] ||
        { echo "FAIL: no $(basename "$deb"); made: $(cd "$out" && ls ./*.deb 2>/dev/null)" >&2; return 1; }
    echo "$deb"
}

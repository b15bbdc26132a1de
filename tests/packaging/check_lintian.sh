#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
#
# Builds the Debian package and runs Debian's own checker over it: lintian
# must find no error and no warning. Notes for information (I:) are shown
# but do not fail. Overrides, if ever needed, go in the package with their
# reasons; there are none.
# Usage: check_lintian.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is missing (scripts/setup installs it)"
# shellcheck source=build_deb.sh
source "$src/tests/packaging/build_deb.sh"
deb=$(build_deb "$build" "$build/packaging-test/lintian" "$version")

status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
# lintian warns that it runs as root when it does; that says nothing of the package.
grep -v 'running with root privileges is not recommended' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $(basename "$deb")"
echo "lintian $(basename "$deb"): no errors, no warnings"

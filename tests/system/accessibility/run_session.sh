#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Runs a check in a desktop session of its own: Xvfb with openbox, a D-Bus
# session bus and the accessibility (AT-SPI) bus, as a screen reader meets
# the game. Usage: run_session.sh SOURCE_DIR CHECK.py PENTARO_BINARY [ARGS]
set -euo pipefail
src=$1
check=$2
shift 2
eval "$("$src/scripts/xsession" 1024x768)"
eval "$(dbus-launch --sh-syntax)"
# A store of games of its own: every check starts with none kept.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
cleanup() {
    kill $XSESSION_PIDS 2>/dev/null || true
    kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$XDG_DATA_HOME"
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
# Debian's pyatspi is for the system's Python, whatever else is on PATH.
/usr/bin/python3 "$check" "$@"

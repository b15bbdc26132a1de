#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Runs a test program in an X session of its own (scripts/xsession: Xvfb and
# openbox) on Qt's X11 platform, and ends the session.
# Usage: in_x_session.sh SOURCE_DIR PROGRAM [ARGS...]
set -euo pipefail
top=$1
shift
runtime=$(mktemp -d)
XSESSION_PIDS=
trap 'kill $XSESSION_PIDS 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config XSESSION_FIRST=${XSESSION_FIRST:-180}
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
eval "$("$top/scripts/xsession" 1024x768)"
QT_QPA_PLATFORM=xcb "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# A desktop session with the Orca screen reader listening, in which a check
# runs; everything Orca says goes to OUT/spoken.txt as text, one utterance a
# line, through a speech module that writes instead of speaking (no sound
# card needed).
# Usage: orca_session.sh SOURCE_DIR OUT CHECK [ARGS]
#
# The session: Xvfb and openbox on a free display (scripts/xsession, from
# ORCA_DISPLAY_FIRST, 150 unless set), a D-Bus session bus, the AT-SPI bus,
# speech-dispatcher with the writing module, and Orca with braille and
# sounds off. HOME and the XDG folders live in OUT, so nothing of the
# machine's own settings takes part and sessions side by side (parallel
# ctest) share nothing. The check runs with the session's variables and
# ORCA_SPOKEN naming the file; it must start the program it checks with
# accessibility on. Everything started here ends with the check.
#
# ORCA_VOICE_SECONDS=N makes each utterance take N seconds, as a voice
# would: one that Orca cuts short by speaking over it is written to
# spoken.txt but not to OUT/finished.txt.
set -euo pipefail
src=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)

export HOME="$out/home" XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data"
export XDG_RUNTIME_DIR="$out/run" XDG_CACHE_HOME="$out/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca" \
    "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$out/logs"
chmod 700 "$XDG_RUNTIME_DIR"
spoken="$out/spoken.txt" finished="$out/finished.txt"
: >"$spoken"
: >"$finished"
cp "$here/orca-settings.conf" "$XDG_DATA_HOME/orca/user-settings.conf"
# libao, which speech-dispatcher loads, plays to nowhere.
echo "default_driver=null" >"$HOME/.libao"

voice=${ORCA_VOICE_SECONDS:-0}
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$out/logs"
Timeout 30
AddModule "textfile" "sd_generic" "textfile.conf"
DefaultModule textfile
LanguageDefaultModule "en" "textfile"
LanguageDefaultModule "de" "textfile"
LanguageDefaultModule "fr" "textfile"
LanguageDefaultModule "es" "textfile"
AudioOutputMethod "libao"
CONF
# The module runs the command once per utterance with \$DATA its text; a
# cancelled utterance has its command killed.
# (No word splitting nor globbing of the text: the module's command line
# keeps no double quotes.)
synth="set -f; IFS=; t=\\'\$DATA\\'; printf '%s\\\\n' \$t >> $spoken"
if [ "$voice" != 0 ]; then
    synth="$synth; sleep $voice; printf '%s\\\\n' \$t >> $finished"
fi
{
    echo "GenericExecuteSynth \"$synth\""
    echo 'GenericCmdDependency "printf"'
    for language in en de fr es; do
        echo "GenericLanguage \"$language\" \"$language\" \"utf-8\""
        echo "AddVoice \"$language\" \"MALE1\" \"$language\""
    done
} >"$XDG_CONFIG_HOME/speech-dispatcher/modules/textfile.conf"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    [ -n "${XSESSION_PIDS:-}" ] && kill $XSESSION_PIDS 2>/dev/null
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    # speech-dispatcher was started by Orca's first words, outside our list.
    if [ -f "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" ]; then
        kill "$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid")" \
            2>/dev/null || true
    fi
    return 0
}
trap cleanup EXIT

eval "$(XSESSION_FIRST=${ORCA_DISPLAY_FIRST:-150} "$src/scripts/xsession" 1280x800)"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/logs/atspi" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 GTK_MODULES=gail:atk-bridge

# Orca will not start while it sees another Orca of the same user (another
# session on this machine, another test beside this one): in a process
# namespace of its own it sees none. An ordinary user makes one inside a
# user namespace that maps the user to itself, so that the D-Bus buses
# still know the user.
namespace=(unshare --pid --fork --kill-child --mount-proc)
if [ "$(id -u)" -ne 0 ]; then
    namespace=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
elif ! mountpoint -q /; then
    # In a chroot whose root is a plain folder, unshare cannot make / private
    # (the kernel refuses): /proc alone is made private in the namespace, so
    # that the namespace's own /proc, mounted on it, is seen nowhere else.
    namespace=(unshare --mount --propagation unchanged --pid --fork --kill-child
        sh -c 'mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"' sh)
fi
"${namespace[@]}" orca --debug-file="$out/logs/orca.debug" >"$out/logs/orca" 2>&1 &
pids+=($!)
# Orca greets once it listens to the desktop.
for _ in $(seq 300); do
    grep -q . "$spoken" && break
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then
        echo "Orca did not start (see $out/logs/orca)" >&2
        exit 1
    fi
    sleep 0.1
done
if ! grep -q . "$spoken"; then
    echo "Orca said nothing in 30 seconds (see $out/logs)" >&2
    exit 1
fi

{
    echo "export DISPLAY=$DISPLAY DBUS_SESSION_BUS_ADDRESS='$DBUS_SESSION_BUS_ADDRESS'"
    echo "export HOME=$HOME XDG_CONFIG_HOME=$XDG_CONFIG_HOME XDG_DATA_HOME=$XDG_DATA_HOME"
    echo "export XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1"
    echo "export ORCA_SPOKEN=$spoken ORCA_FINISHED=$finished"
} >"$out/env"
export ORCA_SPOKEN="$spoken" ORCA_FINISHED="$finished"
"$@"

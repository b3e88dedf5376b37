#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Runs a command as a screen reader would meet it on Linux: on an Xvfb of its
# own, with a D-Bus session and the AT-SPI bus, on Qt's X11 platform with its
# AT-SPI bridge on. The window tests' runs named "_atspi" use it to see the
# accessibility events that Qt sends there and not on the offscreen platform.
#   atspi-session.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=scripts/xvfb.sh
source "$here/xvfb.sh"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session dbus-send "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "FEHLER: $tool fehlt (Pakete xvfb, dbus-daemon, dbus-bin, at-spi2-core)." >&2
        exit 1
    fi
done
xvfb_start 1280x1024x24
trap xvfb_stop EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1
export GSETTINGS_BACKEND=memory
# The bus launcher registers org.a11y.Bus on the session bus; Qt's bridge
# finds the AT-SPI bus through it.
dbus-run-session -- bash -c '
    "$1" --launch-immediately 2>/dev/null &
    launcher_pid=$!
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q "boolean true"; then
            break
        fi
        sleep 0.1
    done
    shift
    status=0
    "$@" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    exit "$status"
' bash "$launcher" "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Runs a Windows program under Wine, in a Wine prefix of the build's own:
#
#   bash scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# The Windows build names this script, with its prefix folder, as CMake's
# cross-compiling emulator: build steps and CTest run Windows programs
# through it. The first run sets the prefix up (about half a minute).
#
# Wine keeps its state inside the prefix: no menu entries, no caches and no
# settings in the home folder. It passes no QT_* variable on to a Windows
# program, only WINEQT_* ones, which it hands over as QT_*; so the Qt
# variables set here are passed on under that name. Offscreen drawing is a
# Linux Qt platform: under Wine the windows draw on the windows platform, on
# the X display in DISPLAY.
#
# Wine and everything it starts run without address randomisation
# (scripts/wine-layout.sh says why).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-layout.sh"
wine_fixed_layout "$0" "$@"
prefix=$(realpath -m "$1")
shift

# Wine's err channel stays on: its lines are kept apart from the program's
# own output and shown only when the program fails (at the end).
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all,err+all}
# No menu entries; no offer to install Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export XDG_CONFIG_HOME=$prefix/xdg/config XDG_DATA_HOME=$prefix/xdg/data
export XDG_CACHE_HOME=$prefix/xdg/cache XDG_STATE_HOME=$prefix/xdg/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

if [ ! -f "$prefix/.brisko-ready" ]; then
    mkdir -p "$prefix"
    (
        flock 9
        if [ ! -f "$prefix/.brisko-ready" ]; then
            wineboot --init >/dev/null 2>&1
            # Debian's Wine does not find the fonts of fonts-wine by itself
            # (Tahoma, MS Sans Serif, ...); a Windows installation has them in
            # its Fonts folder.
            cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon \
                "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
            # Wine lists fonts at start; it must not pick them up half-way.
            wineserver --wait
            touch "$prefix/.brisko-ready"
        fi
    ) 9>"$prefix.lock"
fi

# Wine's background processes (services.exe and the others; with a display,
# the desktop process explorer.exe) are started by the first program of a
# Wine session and inherit its standard output. Under CTest or a build step,
# whatever reads that output would then wait for them until its time-out. So
# each session starts with programs of no consequence whose output goes
# nowhere, under a server that stays 30 s after the last program has ended.
wine_server_running() {
    local pid
    for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
        # A server may end between the two looks.
        if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$prefix"; then
            return 0
        fi
    done
    return 1
}
# With BRISKO_WINE_DESKTOP=virtual, the session's windows draw inside one
# Wine desktop the size of the X screen, not as X windows of their own: Wine
# makes a program wait up to 2 s on each hidden X window for a window
# manager, which Xvfb does not have, and the window tests hide hundreds.
wine_desktop_registry() {
    local explorer='HKCU\Software\Wine\Explorer'
    if [ -n "${DISPLAY:-}" ] && [ "${BRISKO_WINE_DESKTOP:-}" = virtual ]; then
        wine reg add "$explorer\Desktops" /v Default /f \
            /d "$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')"
        wine reg add "$explorer" /v Desktop /d Default /f
    else
        wine reg delete "$explorer" /v Desktop /f
    fi
}
# BRISKO_WINE_DPI=N runs the program as Windows set to N dots per inch runs
# it (192 for 200 %): Wine's LogPixels, which each program reads at its start,
# is N for this run and 96 again after it. Qt then takes the fonts Windows
# gives at that size, which QT_SCALE_FACTOR=2 at 96 dpi does not. Under CTest
# the window tests run one at a time (tests/ui/CMakeLists.txt), so no other
# window sees it; the programs that draw nothing do not mind.
wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1 || true
}
# Two programs may start a session at the same time; one server wins.
if ! wine_server_running; then
    wineserver -p30 </dev/null >/dev/null 2>&1 || true
    wine_desktop_registry </dev/null >/dev/null 2>&1 || true
    # A run that was ended before it could set it back leaves no trace.
    wine_dpi 96
    if [ -n "${DISPLAY:-}" ]; then
        wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
        # The desktop is there for a program started after this one.
        wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
    fi
fi

# Pass the Qt variables on under the name Wine forwards.
while IFS='=' read -r name _; do
    case $name in
        QT_QPA_PLATFORM)
            [ "${QT_QPA_PLATFORM}" = offscreen ] || export "WINE$name=${!name}" ;;
        QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(env)
# Qt Test's and qDebug's output goes to the debugger without this.
export WINEQT_FORCE_STDERR_LOGGING=1

# Wine's debug lines ("0024:err:module:…", "err:…") go to a log of their
# own; everything else the program writes to standard error passes through
# as it comes. CTest ends the whole process tree on a time-out, this script
# and the filter included.
[ -z "${BRISKO_WINE_DPI:-}" ] || wine_dpi "$BRISKO_WINE_DPI"
wine_log=$(mktemp)
status=0
wine "$@" 2> >(awk -v logfile="$wine_log" '
    /^([0-9a-f]+:)*(err|fixme|warn|trace):/ { print > logfile; fflush(logfile); next }
    { print; fflush() }' >&2) || status=$?
wait $! 2>/dev/null || true
[ -z "${BRISKO_WINE_DPI:-}" ] || wine_dpi 96
# BRISKO_WINE_REPORT names a file for this report instead, for a caller that
# compares the program's own standard error byte for byte.
wine_report() {
    echo "wine-run.sh: $(basename "${1:-}") endete unter Wine mit Status $status."
    if [ -s "$wine_log" ]; then
        echo "Wine meldete:"
        cat "$wine_log"
    else
        echo "Wine meldete keinen Fehler."
    fi
}
if [ "$status" -ne 0 ]; then
    if [ -n "${BRISKO_WINE_REPORT:-}" ]; then
        wine_report "$@" >>"$BRISKO_WINE_REPORT"
    else
        wine_report "$@" >&2
    fi
fi
rm -f "$wine_log"
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs the built Debian package with apt-get as a user would (apt takes
# the dependencies from Debian), runs the installed programs from /usr/bin
# and removes the package again. Needs root; skipped (77) otherwise.
#
# brisko answers --version without a window; its start is checked twice:
# - on Qt's offscreen platform: still running after two seconds, nothing on
#   stderr;
# - on a virtual X server (Xvfb): the start window appears, mapped, with its
#   title, the clock icon (16 and 32 pixels) and the window class that the
#   desktop entry's StartupWMClass names, so that the menu finds the window.
#
# Arguments: DEB_FILE VERSION_TEXT
set -euo pipefail
deb=$1 version=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../../scripts/xvfb.sh"

start_window_title=Kalmora-Berechnungstool
desktop_entry=/usr/share/applications/de.kalmora.Brisko.desktop

if [ "$(id -u)" -ne 0 ]; then
    echo "Übersprungen: apt-get install braucht root"
    exit 77
fi
installed() { dpkg-query -W -f='${Status}' brisko 2> /dev/null | grep -q 'ok installed'; }
if installed; then
    echo "Übersprungen: brisko ist schon installiert, und der Test entfernt nur, was er selbst"
    echo "installiert hat. Erst \"apt-get remove brisko\"."
    exit 77
fi
need Xvfb xvfb
need xwininfo x11-utils
need xprop x11-utils

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    xvfb_stop
    wait 2> /dev/null || true
    # Only after a failure midway; the normal path removes the package itself.
    if installed; then
        apt-get remove -y brisko > /dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
# apt-get wants a path, not a bare file name, to take a local package.
apt-get install -y -o DPkg::Lock::Timeout=300 "$(realpath "$deb")"
installed || { echo "FEHLER: brisko ist nach apt-get install nicht installiert" >&2; exit 1; }
[ "$(dpkg-query -W -f='${Version}' brisko)" = "$version" ] || problem "installierte Version ist nicht $version"

# --- brisko-cli -------------------------------------------------------------
answer=$(/usr/bin/brisko-cli --version)
[ "$answer" = "Brisko $version" ] || problem "brisko-cli --version: \"$answer\""
answer=$(printf '%s\n' '{"op":"ToText","double":0.5}' | /usr/bin/brisko-cli --jsonl)
[ "$answer" = '{"ok":true,"text":"0,5"}' ] || problem "brisko-cli --jsonl: \"$answer\""
echo "brisko-cli: --version und --jsonl geprüft"

# --- brisko --version, without a display -------------------------------------
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/brisko --version)
[ "$answer" = "Brisko $version" ] || problem "brisko --version: \"$answer\""

# --- brisko on the offscreen platform ---------------------------------------
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen /usr/bin/brisko > "$work/offscreen.out" 2> "$work/offscreen.err" &
brisko=$!
pids+=("$brisko")
sleep 2
if kill -0 "$brisko" 2> /dev/null; then
    kill "$brisko"
    wait "$brisko" || true
else
    status=0
    wait "$brisko" || status=$?
    problem "brisko (offscreen) hat sich nach weniger als 2 s beendet, Status $status"
fi
if [ -s "$work/offscreen.err" ]; then
    problem "brisko (offscreen) schreibt auf stderr:"
    cat "$work/offscreen.err" >&2
fi
echo "brisko (offscreen): Start geprüft"

# --- brisko on a virtual X server ---------------------------------------------
xvfb_start 1024x768x24 "$work/xvfb.log" || exit 1

QT_QPA_PLATFORM=xcb /usr/bin/brisko > "$work/x11.out" 2> "$work/x11.err" &
brisko=$!
pids+=("$brisko")
window=$(wait_for_window "$start_window_title" "$brisko" 10)
if [ -z "$window" ]; then
    problem "kein sichtbares Fenster \"$start_window_title\" innerhalb von 10 s; Fenster:"
    xwininfo -root -tree >&2
else
    # WM_CLASS(STRING) = "brisko", "Brisko": instance and class.
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    [ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] ||
        problem "Fensterklasse \"$wm_class\", der Menüeintrag erwartet StartupWMClass=$startup_class"
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
    for size in 16 32; do
        grep -qF "Icon ($size x $size)" <<< "$icons" || problem "Fenstersymbol ohne ${size}x$size-Bild"
    done
    echo "brisko (X11): Fenster $window \"$start_window_title\", Klasse $wm_class," \
        "Symbol:" $icons
fi
if kill -0 "$brisko" 2> /dev/null; then
    kill "$brisko"
    wait "$brisko" || true
else
    problem "brisko (X11) hat sich vorzeitig beendet"
fi
if [ -s "$work/x11.err" ]; then
    problem "brisko (X11) schreibt auf stderr:"
    cat "$work/x11.err" >&2
fi

# --- removal --------------------------------------------------------------------
apt-get remove -y -o DPkg::Lock::Timeout=300 brisko
! installed || problem "brisko ist nach apt-get remove noch installiert"
for program in /usr/bin/brisko /usr/bin/brisko-cli "$desktop_entry"; do
    [ ! -e "$program" ] || problem "$program ist nach apt-get remove noch da"
done

finish

# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Sourced by every script that needs a virtual X server of its own:
#   xvfb_start SCREEN [LOG]   starts Xvfb (SCREEN as 1280x1024x24) on a free
#                             display, exports DISPLAY and sets xvfb_pid;
#                             its messages go to LOG (default: nowhere)
#   xvfb_stop                 ends that Xvfb

xvfb_pid=

xvfb_start() {
    local screen=$1 log=${2:-/dev/null} display_file
    display_file=$(mktemp)
    # -displayfd picks a free display number and writes it once the server
    # accepts clients.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>"$log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        rm -f "$display_file"
        echo "FEHLER: Xvfb startet nicht." >&2
        [ "$log" = /dev/null ] || cat "$log" >&2
        xvfb_stop
        return 1
    fi
    DISPLAY=:$(head -n 1 "$display_file")
    export DISPLAY
    rm -f "$display_file"
}

xvfb_stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=
}

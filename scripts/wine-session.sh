# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Sourced by the scripts that show Windows programs under Wine:
#   wine_session_start PREFIX   starts an Xvfb of its own (scripts/xvfb.sh)
#                               and Wine's background processes in PREFIX
#   (WINE_SESSION_SCREEN sets the screen, default 1280x1024x24)
#   wine_session_stop           ends every Wine process of PREFIX and the Xvfb

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

wine_session_prefix=

wine_session_start() {
    wine_session_prefix=$1
    xvfb_start "${WINE_SESSION_SCREEN:-1280x1024x24}" || return 1
    # A server started before the display has no desktop process: end it, so
    # that the first program below starts one (scripts/wine-run.sh).
    WINEPREFIX=$wine_session_prefix wineserver -k 2>/dev/null || true
    bash "$(dirname "${BASH_SOURCE[0]}")/wine-run.sh" "$wine_session_prefix" cmd.exe /c exit \
        </dev/null >/dev/null 2>&1
}

wine_session_stop() {
    if [ -n "$wine_session_prefix" ]; then
        WINEPREFIX=$wine_session_prefix wineserver -k 2>/dev/null || true
    fi
    xvfb_stop
    wine_session_prefix=
}

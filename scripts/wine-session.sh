# Sourced by the scripts that show Windows programs under Wine:
#   wine_session_start PREFIX   starts an Xvfb of its own (DISPLAY is set)
#                               and Wine's background processes in PREFIX
#   (WINE_SESSION_SCREEN sets the screen, default 1280x1024x24)
#   wine_session_stop           ends every Wine process of PREFIX and the Xvfb

wine_session_prefix=
wine_session_xvfb=

wine_session_start() {
    wine_session_prefix=$1
    # -displayfd picks a free display number and writes it once the server
    # is up.
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${WINE_SESSION_SCREEN:-1280x1024x24}" -nolisten tcp \
        3>"$display_file" 2>/dev/null &
    wine_session_xvfb=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$display_file")
    export DISPLAY
    rm -f "$display_file"
    if [ "$DISPLAY" = : ]; then
        echo "Xvfb ist nicht gestartet." >&2
        return 1
    fi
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
    [ -z "$wine_session_xvfb" ] || kill "$wine_session_xvfb" 2>/dev/null || true
    wine_session_prefix= wine_session_xvfb=
}

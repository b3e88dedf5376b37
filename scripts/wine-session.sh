# Sourced by the scripts that show Windows programs under Wine:
#   wine_session_start PREFIX   starts an Xvfb of its own (DISPLAY is set)
#                               and Wine's desktop process in PREFIX
#   wine_session_stop           ends both, and every Wine process of PREFIX
# Wine's desktop process, which every Windows window needs, is started here
# so that it lives for the whole session: started by a program whose output
# is read (a test under CTest), it would hold that output open after the
# program ended, and the reader would wait for it until its time-out.

wine_session_prefix=
wine_session_xvfb=
wine_session_desktop=

wine_session_start() {
    wine_session_prefix=$1
    # -displayfd picks a free display number and writes it once the server
    # is up.
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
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
    local here
    here=$(dirname "${BASH_SOURCE[0]}")
    bash "$here/wine-run.sh" "$wine_session_prefix" explorer.exe /desktop >/dev/null 2>&1 &
    wine_session_desktop=$!
    # The desktop is there for a program started after this one.
    bash "$here/wine-run.sh" "$wine_session_prefix" cmd.exe /c exit >/dev/null 2>&1
}

wine_session_stop() {
    if [ -n "$wine_session_prefix" ]; then
        WINEPREFIX=$wine_session_prefix wineserver -k 2>/dev/null || true
    fi
    [ -z "$wine_session_desktop" ] || wait "$wine_session_desktop" 2>/dev/null || true
    [ -z "$wine_session_xvfb" ] || kill "$wine_session_xvfb" 2>/dev/null || true
    wine_session_prefix= wine_session_desktop= wine_session_xvfb=
}

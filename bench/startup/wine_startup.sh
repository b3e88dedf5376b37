#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Start-up of the Windows program under Wine, against a bare static Qt window
# (startup_minimal.exe) and the same window with one line of text
# (startup_text_window.exe), both built with the Windows program:
#
#   bash bench/startup/wine_startup.sh [BUILD_FOLDER] [RUNS]
#
# Each run starts one program and times it from the start of Wine until its
# window is viewable on the X server (xwininfo, polled), then reads the
# memory of the Windows process itself (resident and proportional set size)
# after the window has been on screen for one second, ends that process and
# waits until it and its windows are gone. The three programs take turns; the
# script prints each one's medians and the ratios to the bare window. Under
# Wine, what is measured includes Wine's own start of a process, the same for
# all three.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
runs=${2:-11}

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$PWD/$build/wine"

programs=(
    "brisko|$build/Brisko.exe|Kalmora-Berechnungstool"
    "bare|$build/startup_minimal.exe|startup_minimal"
    "text|$build/startup_text_window.exe|startup_text_window"
)
declare -A times resident proportional

fail() {
    echo "FEHLER: $*" >&2
    exit 1
}

# The X windows of a Windows program: Wine names their class after the
# program's file, in small letters ("brisko.exe").
windows_of() {
    local class
    class=$(basename "$1" | tr '[:upper:]' '[:lower:]')
    xwininfo -root -tree 2>/dev/null | grep -F "(\"$class\" " || true
}

# The Windows process that the wrapper scripts/wine-run.sh (its process id
# in $1) started for the program $2: the wrapper's child that Wine's loader
# became, whose command line starts with the program as given.
windows_process() {
    local wrapper=$1 exe=$2 child first
    for child in $(pgrep -P "$wrapper"); do
        first=$(tr '\0' '\n' 2>/dev/null <"/proc/$child/cmdline" | head -n 1) || continue
        if [ "$first" = "$exe" ]; then
            echo "$child"
            return 0
        fi
    done
    return 1
}

# Waits up to $1 seconds until the command after it succeeds; false after that.
wait_until() {
    local deadline=$(( $(date +%s) + $1 ))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.01
    done
}
# A process that has ended but is not yet reaped (state Z) counts as gone.
process_gone() {
    local state
    { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null || return 0
    [ "$state" = Z ]
}
no_window_of() { [ -z "$(windows_of "$1")" ]; }

measure() {
    local exe=$1 title=$2
    local t0 t1 wrapper program rss pss
    no_window_of "$exe" || fail "vor dem Start von $exe ist schon ein Fenster von ihm da."
    t0=$(date +%s%N)
    bash scripts/wine-run.sh "$wine_session_prefix" "$exe" >/dev/null 2>&1 &
    wrapper=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
        process_gone "$wrapper" && fail "$exe endete, bevor sein Fenster zu sehen war."
        sleep 0.005
    done
    t1=$(date +%s%N)
    program=$(windows_process "$wrapper" "$exe") || fail "kein Windows-Prozess von $exe gefunden."
    sleep 1
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$program/status")
    pss=$(awk '/^Pss:/ {print $2}' "/proc/$program/smaps_rollup")
    # Wine ends the Windows process on SIGTERM; the X server then drops its
    # windows with its connection.
    kill "$program" 2>/dev/null || true
    if ! wait_until 10 process_gone "$program"; then
        kill -KILL "$program" 2>/dev/null || true
        wait_until 10 process_gone "$program" || fail "$exe (Prozess $program) endet nicht."
    fi
    wait "$wrapper" 2>/dev/null || true
    wait_until 10 no_window_of "$exe" ||
        fail "nach dem Ende von $exe ist noch ein Fenster von ihm da: $(windows_of "$exe")"
    echo "$(( (t1 - t0) / 1000 )) $rss $pss"
}

# One start of each first, so that every program's file is in the cache.
for entry in "${programs[@]}"; do
    IFS='|' read -r name exe title <<<"$entry"
    measure "$exe" "$title" >/dev/null
done
for _ in $(seq "$runs"); do
    for entry in "${programs[@]}"; do
        IFS='|' read -r name exe title <<<"$entry"
        # A failed measurement ends the script here.
        measurement=$(measure "$exe" "$title")
        read -r us rss pss <<<"$measurement"
        times[$name]+="$us "
        resident[$name]+="$rss "
        proportional[$name]+="$pss "
    done
done

# No window of the three is left on the screen.
for entry in "${programs[@]}"; do
    IFS='|' read -r name exe title <<<"$entry"
    no_window_of "$exe" || fail "nach den Läufen ist noch ein Fenster von $exe da: $(windows_of "$exe")"
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
declare -A mt mr mp
for name in brisko bare text; do
    mt[$name]=$(median <<<"${times[$name]}")
    mr[$name]=$(median <<<"${resident[$name]}")
    mp[$name]=$(median <<<"${proportional[$name]}")
    awk -v n="$name" -v t="${mt[$name]}" -v r="${mr[$name]}" -v p="${mp[$name]}" 'BEGIN {
        printf "%-7s start -> window viewable: median %6.1f ms   after 1 s on screen: resident median %6.1f MiB, proportional median %6.1f MiB\n",
            n, t / 1000, r / 1024, p / 1024 }'
done
for reference in bare text; do
    awk -v r="$reference" -v t="${mt[brisko]}" -v rt="${mt[$reference]}" -v m="${mr[brisko]}" \
        -v rm="${mr[$reference]}" -v p="${mp[brisko]}" -v rp="${mp[$reference]}" -v runs="$runs" 'BEGIN {
        printf "brisko / %s window: start %.3f   resident %.3f   proportional %.3f   (%d runs each)\n",
            r, t / rt, m / rm, p / rp, runs }'
done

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
# process's resident memory after the window has been on screen for one
# second, and closes it. The three programs take turns; the script prints
# each one's medians and the ratios to the bare window. Under Wine, what is
# measured includes Wine's own start of a process, the same for all three.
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
declare -A times memory

measure() {
    local exe=$1 title=$2
    local t0 t1 pid
    t0=$(date +%s%N)
    bash scripts/wine-run.sh "$wine_session_prefix" "$exe" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
        sleep 0.005
    done
    t1=$(date +%s%N)
    sleep 1
    local rss
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (t1 - t0) / 1000 )) $rss"
}

# One start of each first, so that every program's file is in the cache.
for entry in "${programs[@]}"; do
    IFS='|' read -r name exe title <<<"$entry"
    measure "$exe" "$title" >/dev/null
done
for _ in $(seq "$runs"); do
    for entry in "${programs[@]}"; do
        IFS='|' read -r name exe title <<<"$entry"
        read -r us kb < <(measure "$exe" "$title")
        times[$name]+="$us "
        memory[$name]+="$kb "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
declare -A mt mm
for name in brisko bare text; do
    mt[$name]=$(median <<<"${times[$name]}")
    mm[$name]=$(median <<<"${memory[$name]}")
    awk -v n="$name" -v t="${mt[$name]}" -v m="${mm[$name]}" 'BEGIN {
        printf "%-7s start -> window viewable: median %6.1f ms   resident after 1 s: median %6.1f MiB\n",
            n, t / 1000, m / 1024 }'
done
for reference in bare text; do
    awk -v r="$reference" -v t="${mt[brisko]}" -v rt="${mt[$reference]}" -v m="${mm[brisko]}" \
        -v rm="${mm[$reference]}" -v runs="$runs" 'BEGIN {
        printf "brisko / %s window: start %.3f   memory %.3f   (%d runs each)\n", r, t / rt, m / rm, runs }'
done

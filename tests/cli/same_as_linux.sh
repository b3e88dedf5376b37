#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# brisko-cli.exe, run under Wine, against brisko-cli built for Linux from the
# same sources: for each call, the same bytes on standard output and on
# standard error and the same exit status. The calls are the generated
# programs (Windows-1252 and UTF-8, with and without the beeper, Timer0 and
# Timer1, overflow and compare mode, another baud rate), the other outputs
# and messages (the chip's line of the overflow mode and the baud rate's
# line among them), the divider design, the baud tables, and a mixed file of
# JSON-lines requests, read from a file and from a pipe.
#
# Arguments: LINUX_CLI WINDOWS_COMMAND...
#   WINDOWS_COMMAND is what runs brisko-cli.exe here, e.g.
#   scripts/wine-run.sh PREFIX brisko-cli.exe
set -euo pipefail
linux_cli=$1
shift
windows_cli=("$@")
source "$(dirname "$0")/../packaging/common.sh"

[ -x "$linux_cli" ] || { echo "FEHLER: kein brisko-cli für Linux unter $linux_cli" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one call with both programs, with standard input from the file $2 or,
# with "pipe" as $1, through a pipe; compares what each one wrote and how it
# ended.
compare() {
    local how=$1 input=$2 name=$3
    shift 3
    local program side status
    # What Wine reports about a run that does not end with 0
    # (scripts/wine-run.sh) stays out of the compared bytes; it is shown with
    # a difference.
    local wine_report=$work/windows.wine
    rm -f "$wine_report"
    for side in linux windows; do
        if [ "$side" = linux ]; then program=("$linux_cli"); else program=("${windows_cli[@]}"); fi
        status=0
        if [ "$how" = pipe ]; then
            cat "$input" | BRISKO_WINE_REPORT=$wine_report "${program[@]}" "$@" \
                >"$work/$side.out" 2>"$work/$side.err" || status=$?
        else
            BRISKO_WINE_REPORT=$wine_report "${program[@]}" "$@" <"$input" \
                >"$work/$side.out" 2>"$work/$side.err" || status=$?
        fi
        echo "$status" >"$work/$side.status"
    done
    for stream in out err status; do
        if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
            problem "$name: $stream unterscheidet sich ($(cmp "$work/linux.$stream" \
                "$work/windows.$stream" 2>&1 | head -n 1))"
            [ ! -s "$wine_report" ] || cat "$wine_report" >&2
        fi
    done
    # A comparison of two empty outputs proves nothing where output is due.
    if [ ! -s "$work/linux.out" ] && [ ! -s "$work/linux.err" ]; then
        problem "$name: keine Ausgabe"
    fi
}

: >"$work/empty"
call() { compare file "$work/empty" "$*" "$@"; }

call timer --programm 16 1000
call timer --programm --piepser 16 1000
call timer --programm --timer 1 8 1
call timer --programm --timer 1 --piepser 3,6864 50
call timer --programm --utf8 --piepser 16 1000
call timer --programm --vergleich 16 1000
call timer --programm --vergleich --timer 1 --piepser 3,6864 50
call timer --programm --vergleich --utf8 --timer 1 8 1
call timer --programm --baud 19200 16 1000
call timer --programm --vergleich --baud=115200 --piepser 16 1000
call timer 16 1000
call timer --timer 1 16 1000
call timer 16 1000000
call timer --vergleich 16 1000
call timer --vergleich --timer 1 3,6864 1000
call timer --vergleich 16 1000000
call timer --kandidaten --timer=1 3.6864 1000
call timer --kandidaten --vergleich --timer=1 20 0,5
call timer --kandidaten --vergleich 16 1000000
# The chip's rate of each overflow row, and a scan ended at its first prescaler.
call timer --kandidaten 16 1000
call timer --kandidaten 16 1
call timer 0,0000001 1000
call timer -16 abc
call timer 1 100000000
call timer 16 -0,007
call timer --baud 9600 1 1000
call timer --vergleich --baud 115200 16 1000
call timer --baud 0 16 1000
call timer --baud 19.200 16 1000
call timer 16 1000 --baud
call baud 1
call baud 3,6864
call baud 100
call baud 16 115200
call baud 3.6864 9600
call baud 1 1000000
call baud 16 0
call baud 16 schnell
call baud -16
call baud 0
call baud
call teiler 12 1000 2200 470
call teiler 5
call teiler 10 100 -50
call teiler --ziel 5 3,3
call teiler --ziel 12 5 --reihe E96 --gesamt 2000 2200
call teiler --ziel 5 6
call teiler --ziel 5 3 --reihe E7
call teiler --ziel 5
call timer 16
call --help
call --version

# Every operation, answers and refusals, blank lines, LF and CR LF, text
# beyond ASCII.
requests=$work/requests.jsonl
{
    printf '%s\n' \
        '{"op": "ToNumber", "text": "3,6864"}' \
        '{"op": "ToNumber", "text": "1,5 µs"}' \
        '' \
        '{"op": "NormalizeComma", "text": "2.5"}' \
        '{"op": "ToFixed4", "x": 2.001}' \
        '{"op": "ToInt32", "x": 2147483648.0}' \
        '{"op": "ToInt16", "x": -32768.5}' \
        '{"op": "ToByte", "i": -1}' \
        '{"op": "Runde", "count": 123456}' \
        '{"op": "ToText", "double": 1e21}' \
        '{"op": "ToText", "fixed4": -5}' \
        '{"op": "ToText", "int": -2147483648}'
    printf '%s\r\n' \
        '{"op": "FindTimerSetting", "crystalMHz": 16, "interruptsPerSecond": 1000, "timerNumber": 0}' \
        '{"op": "FindTimerSetting", "crystalMHz": 3.6864, "interruptsPerSecond": 1, "timerNumber": 1}' \
        '{"op": "FindTimerSetting", "crystalMHz": 20, "interruptsPerSecond": 0, "timerNumber": 0}' \
        '{"op": "FindTimerSetting", "crystalMHz": 7.3728, "interruptsPerSecond": 0.5, "timerNumber": 1, "mode": "Compare"}' \
        '{"op": "FindTimerSetting", "crystalMHz": 16, "interruptsPerSecond": 1000, "timerNumber": 0, "mode": "CTC"}' \
        '{"op": "makecode", "timerNumber": 1, "prescaler": 256, "crystalHz": 16000000, "preload": 3036, "beeper": true}' \
        '{"op": "makecode", "timerNumber": 0, "prescaler": 64, "crystalHz": 16000000, "mode": "Compare", "compareValue": 249, "beeper": true}' \
        '' \
        '{"op": "RechneTeiler", "r": [1000, 2200, 470, 0, 0, 0], "u": 12}' \
        '{"op": "RechneTeiler", "r": [0, 0, 0, 0, 0, 0], "u": 5}' \
        '{"op": "TimerPress", "quarz": "3.6864", "intAnzahl": "50", "timer": 1, "piepser": true}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1", "timer": 0, "piepser": false}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "0", "timer": 0, "piepser": false}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000", "timer": 1, "piepser": false, "modus": "ueberlauf"}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000000", "timer": 0, "piepser": false}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000", "timer": 1, "piepser": true, "modus": "vergleich"}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000000", "timer": 0, "piepser": false, "modus": "vergleich"}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000", "timer": 0, "piepser": false, "modus": "Vergleich"}' \
        '{"op": "TeilerPress", "uEingang": "12", "r": ["1000", "2.2k", "470"]}' \
        '{"op": "TeilerPress", "uEingang": "5", "r": ["470", "330", "220", "100", "47", "22"]}' \
        '{"op": "TeilerPress", "uEingang": "5", "r": []}' \
        '{"op": "TeilerZiel", "uEingang": "5", "uZiel": "3,3", "reihe": "E96"}' \
        '{"op": "TeilerZiel", "uEingang": "5", "uZiel": "6"}' \
        '{"op": "TeilerZiel", "uEingang": "12", "uZiel": "x"}' \
        '{"op": "BaudRates", "quarz": "3,6864"}' \
        '{"op": "BaudRates", "quarz": "1", "baud": 9600}' \
        '{"op": "BaudRates", "quarz": "1", "baud": 1000000}' \
        '{"op": "BaudRates", "quarz": "-1"}' \
        '{"op": "BaudRates", "quarz": "16", "baud": 0}' \
        '{"op": "TimerPress", "quarz": "16", "intAnzahl": "1000", "timer": 0, "piepser": false, "baud": 115200}' \
        '{"op": "makecode", "timerNumber": 0, "prescaler": 64, "crystalHz": 16000000, "preload": 6, "beeper": false, "baud": 19200}'
    printf '%s\n' \
        'kein JSON' \
        '[1, 2]' \
        '{"op": "Wurzel", "x": 4}' \
        '{"op": "ToByte"}' \
        '{"op": "ToByte", "i": 7.0}' \
        '{"op": "ToText", "text": "Grüße"}' \
        '{"op": "TeilerPress", "uEingang": "5", "r": ["1", "1", "1", "1", "1", "1", "1"]}'
} >"$requests"

compare file "$requests" "--jsonl aus einer Datei" --jsonl
compare pipe "$requests" "--jsonl aus einer Pipe" --jsonl
# The answers must be there, not only equal.
[ "$(wc -l <"$work/linux.out")" -eq 48 ] ||
    problem "--jsonl: $(wc -l <"$work/linux.out") Antworten statt 48"

finish

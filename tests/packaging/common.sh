# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Helpers shared by the packaging test scripts (sourced, not run).

failures=0

# Records a failed check and goes on, so that one run shows every problem.
problem() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}

# Stops unless a tool is there; scripts/install-deps.sh installs the package.
need() {
    if ! command -v "$1" > /dev/null; then
        echo "FEHLER: $1 fehlt (Debian-Paket $2; scripts/install-deps.sh installiert es)" >&2
        exit 1
    fi
}

# The file list every install must produce, sorted as "sort" sorts.
expected_files() {
    LC_ALL=C sort "$(dirname "${BASH_SOURCE[0]}")/installed-files.txt"
}

# Waits up to SECONDS for a viewable top-level window titled TITLE while the
# program PID runs, and prints its id; prints nothing if none appears.
wait_for_window() {
    local title=$1 pid=$2 seconds=$3 window
    for _ in $(seq $((seconds * 10))); do
        window=$(xwininfo -root -tree | grep -F "\"$title\":" | awk '{print $1}' | head -n 1 || true)
        if [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return
        fi
        kill -0 "$pid" 2> /dev/null || return 0
        sleep 0.1
    done
}

# Checks the version data of the Windows program FILE, shown as NAME, against
# KEY=VALUE pairs. The strings are UTF-16: "strings -el" shows each key with
# its value on the next line, as long as both are ASCII. A value with
# umlauts is looked for in the whole file read as UTF-16 instead (iconv
# complains about the rest of the file, which is no text).
check_version_data() {
    local file=$1 name=$2 data pair key expected value
    shift 2
    data=$(strings -a -el "$file")
    for pair in "$@"; do
        key=${pair%%=*} expected=${pair#*=}
        if LC_ALL=C grep -q '[^ -~]' <<< "$expected"; then
            { iconv -f UTF-16LE -t UTF-8 -c "$file" 2> /dev/null || true; } |
                grep -aqF "$expected" || problem "$name: Versionsdaten ohne $key \"$expected\""
            continue
        fi
        value=$({ grep -A1 -x "$key" <<< "$data" || true; } | sed -n 2p)
        [ "$value" = "$expected" ] ||
            problem "$name: Versionsdaten: $key \"$value\", erwartet $expected"
    done
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures Prüfung(en) fehlgeschlagen" >&2
        exit 1
    fi
    echo "Alle Prüfungen bestanden"
}

# Checks that the Windows program FILE, shown as NAME, carries the manifest
# Windows reads at its start (type RT_MANIFEST 24, name 1), read with wrestool
# (icoutils): written for Windows 10 and 11, asInvoker, and the DPI awareness
# that Qt 6 sets (PerMonitorV2).
check_manifest() {
    local file=$1 name=$2 manifest part
    manifest=$(wrestool -x --raw --type=24 --name=1 "$file" 2> /dev/null | tr -d '\r' || true)
    if [ -z "$manifest" ]; then
        problem "$name: kein Anwendungsmanifest (RT_MANIFEST 1)"
        return
    fi
    for part in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
        '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
        '>PerMonitorV2</dpiAwareness>'; do
        grep -qF -- "$part" <<< "$manifest" || problem "$name: Manifest ohne $part"
    done
}

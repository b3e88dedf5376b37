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

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures Prüfung(en) fehlgeschlagen" >&2
        exit 1
    fi
    echo "Alle Prüfungen bestanden"
}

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

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures Prüfung(en) fehlgeschlagen" >&2
        exit 1
    fi
    echo "Alle Prüfungen bestanden"
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 600), starting from the saved corpus in tests/fuzz/corpus.
# New inputs land in a scratch copy; add -merge to fold them into the saved corpus:
#   bash scripts/fuzz.sh 600          # ten minutes each
#   bash scripts/fuzz.sh 30           # what CI runs
#   bash scripts/fuzz.sh 600 -merge   # and keep what was found
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
merge=${2:-}
bash scripts/install-deps.sh
bash scripts/build.sh fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for fuzzer in build-fuzz/tests/fuzz/*_fuzz; do
    name=$(basename "$fuzzer" _fuzz)
    saved=tests/fuzz/corpus/$name
    mkdir -p "$saved"
    work=$(mktemp -d)
    cp -r "$saved/." "$work/"
    artifacts=build-fuzz/artifacts/$name/
    mkdir -p "$artifacts"
    echo "== $name: $seconds s"
    if ! "$fuzzer" -max_total_time="$seconds" -max_len=1048576 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$artifacts" -print_final_stats=1 "$work" 2>"build-fuzz/$name.log"; then
        echo "!! $name found a failure; see build-fuzz/$name.log and $artifacts"
        status=1
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$name.log" || true
    if [ "$merge" = "-merge" ]; then
        "$fuzzer" -merge=1 "$saved" "$work" 2>/dev/null
    fi
    rm -rf "$work"
done
exit $status

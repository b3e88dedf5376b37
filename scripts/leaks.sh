#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Valgrind memcheck over a scripted session of the windows: the soak (each
# tool window opened, used and closed) and the random user, built into
# build-ru. Any definite leak and any memory error fails the run. Then a
# check of the check: a timer window lost on purpose must be reported, with
# the program's own code as its origin.
#   bash scripts/leaks.sh            # 30 soak cycles, 1500 random actions
#   bash scripts/leaks.sh 100 5000   # longer
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-30}
actions=${2:-1500}
if ! command -v valgrind >/dev/null; then
    echo "leaks.sh needs valgrind (apt-get install valgrind)" >&2
    exit 2
fi
bash scripts/build.sh build-ru -DBRISKO_BUILD_BENCH=OFF >/dev/null
tests=build-ru/tests/ui
logs=build-ru/leaks
mkdir -p "$logs"

# The definite leaks that Qt leaves in these sessions on Debian 12 are in
# tests/valgrind.supp, each matched by its library's frames only, so that a
# block allocated from Brisko's code can never match it.
memcheck=(valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite
          --error-exitcode=1 --num-callers=30 --track-origins=yes)
if [ -f tests/valgrind.supp ]; then
    memcheck+=(--suppressions=tests/valgrind.supp)
fi
export QT_QPA_PLATFORM=offscreen
# Valgrind runs the program some 30 times slower.
export BRISKO_ACTION_TIMEOUT=600

status=0
run() {
    local name=$1
    shift
    echo "== $name"
    if "${memcheck[@]}" --log-file="$logs/$name.log" "$@" >"$logs/$name.out" 2>&1; then
        echo "   passed"
    else
        echo "!! $name failed; see $logs/$name.log and $logs/$name.out"
        status=1
    fi
    grep -E "definitely lost:|indirectly lost:|possibly lost:|still reachable:|ERROR SUMMARY" \
        "$logs/$name.log" | sed 's/^==[0-9]*==/  /'
}

BRISKO_SOAK_CYCLES=$cycles run soak "$tests/tst_soak" windowsComeAndGo
BRISKO_SEED=20240611 BRISKO_ACTIONS=$actions run random-user "$tests/tst_random_user"

# The check of the check: the lost window must count as an error, and its
# allocation must lead back to the test that lost it.
echo "== canary (a timer window lost on purpose; memcheck must report it)"
if BRISKO_LEAK_CANARY=1 "${memcheck[@]}" --log-file="$logs/canary.log" \
    "$tests/tst_soak" leakCanary >"$logs/canary.out" 2>&1; then
    echo "!! the lost window was not reported: the leak check cannot be trusted"
    status=1
elif grep -A3 "definitely lost in loss record" "$logs/canary.log" | grep -qE "leakCanary(\(\))? \(tst_soak.cpp"; then
    echo "   reported, as it must be"
else
    echo "!! memcheck failed, but not with the lost window; see $logs/canary.log"
    status=1
fi
grep -E "definitely lost:|ERROR SUMMARY" "$logs/canary.log" | sed 's/^==[0-9]*==/  /'
exit $status

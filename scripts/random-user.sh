#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# The random user at the windows, the long run: builds what it needs into
# build-ru and drives the three windows with seeded random actions on Qt's
# offscreen platform, checking every action against the core.
#   bash scripts/random-user.sh                 # 20000 actions, seed from the clock
#   bash scripts/random-user.sh 50000           # more actions
#   bash scripts/random-user.sh 20000 1234      # a given seed
#   BRISKO_SEED=1234 bash scripts/random-user.sh
# A failure prints its seed and action number, and the command that runs the
# same actions again.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-20000}
seed=${2:-${BRISKO_SEED:-$(date +%s%N)}}
bash scripts/build.sh build-ru -DBRISKO_BUILD_BENCH=OFF >/dev/null
BRISKO_SEED=$seed BRISKO_ACTIONS=$actions QT_QPA_PLATFORM=offscreen \
    exec build-ru/tests/ui/tst_random_user randomUser

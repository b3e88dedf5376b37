#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Builds brisko and the start-up benchmark (Release) and runs the benchmark:
# start-up time and peak memory of brisko against a minimal Qt window, and
# the response to presses, under a virtual X server the benchmark starts.
#
#   bash scripts/startup-bench.sh [benchmark options]   e.g. --runs 31 --verbose
#
# It builds with the bench preset, in build-bench unless BRISKO_BUILD_DIR
# names another folder.
# Close other busy programs first: the figures are wall times.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BRISKO_BUILD_DIR:-build-bench}

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb fehlt: bash scripts/install-deps.sh installiert es." >&2
  exit 1
fi

cmake --preset bench -B "$dir" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target brisko startup_minimal startup_text_window startup_bench

bench="$dir/bench/startup/startup_bench"
if [ ! -x "$bench" ]; then
  echo "$bench wurde nicht gebaut (fehlen libx11-dev, libxtst-dev, libxdamage-dev?)." >&2
  exit 1
fi
exec "$bench" "$@"

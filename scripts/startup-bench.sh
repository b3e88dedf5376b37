#!/usr/bin/env bash
# Builds brisko and the start-up benchmark (Release) and runs the benchmark:
# start-up time and peak memory of brisko against a minimal Qt window, and
# the response to presses, under a virtual X server the benchmark starts.
#
#   bash scripts/startup-bench.sh [benchmark options]   e.g. --runs 31 --verbose
#
# The build folder is build-startup unless BRISKO_BUILD_DIR names another.
# Close other busy programs first: the figures are wall times.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BRISKO_BUILD_DIR:-build-startup}

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb fehlt: bash scripts/install-deps.sh installiert es." >&2
  exit 1
fi

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
else
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target brisko startup_minimal startup_text_window startup_bench

bench="$dir/bench/startup/startup_bench"
if [ ! -x "$bench" ]; then
  echo "$bench wurde nicht gebaut (fehlen libx11-dev, libxtst-dev, libxdamage-dev?)." >&2
  exit 1
fi
exec "$bench" "$@"

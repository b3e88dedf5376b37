#!/usr/bin/env bash
# Installs what is missing, then
#  1. runs each fuzzer for a short while on its saved corpus,
#  2. builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
#     and runs every test there,
#  3. builds Brisko with its tests and benchmarks (warnings are errors) and
#     runs every test.
# The window tests draw on Qt's offscreen platform, so no display is needed.
# BRISKO_QUICK=1 runs step 3 only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ "${BRISKO_QUICK:-0}" != 1 ]; then
    bash scripts/fuzz.sh "${BRISKO_FUZZ_SECONDS:-30}"
    bash scripts/sanitize.sh
fi
bash scripts/build.sh build-test -DBRISKO_WERROR=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

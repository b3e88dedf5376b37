#!/usr/bin/env bash
# Installs what is missing, builds Brisko with its tests and benchmarks
# (warnings are errors here) and runs every test. The window tests draw on
# Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-test -DBRISKO_WERROR=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

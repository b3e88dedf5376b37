#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs what building and running Brisko needs and is missing, builds the
# program without tests, benchmarks and man pages in a folder of its own
# (build-run, beside the test command's folders) and starts it. The test
# command (scripts/test.sh) installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run
bash scripts/build.sh build-run -DBRISKO_BUILD_TESTS=OFF -DBRISKO_BUILD_BENCH=OFF \
    -DBRISKO_MAN_PAGES=OFF
exec build-run/ui/brisko

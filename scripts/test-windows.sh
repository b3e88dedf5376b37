#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Runs the tests of a Windows build under Wine, through CTest:
#
#   bash scripts/test-windows.sh [BUILD_FOLDER] [CTEST_ARGUMENTS...]
#
# The window tests draw on an Xvfb of the script's own, in the build's Wine
# prefix (scripts/wine-session.sh), inside one Wine desktop
# (scripts/wine-run.sh says why).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift || true

source scripts/wine-session.sh
trap wine_session_stop EXIT
export BRISKO_WINE_DESKTOP=virtual
wine_session_start "$PWD/$build/wine"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"

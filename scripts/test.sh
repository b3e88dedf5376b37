#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs what is missing, checks that every file carries its licence
# (reuse lint), then
#  1. runs each fuzzer for a short while on its saved corpus,
#  2. builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
#     and runs every test there,
#  3. builds Brisko with its tests and benchmarks (warnings are errors) and
#     runs every test, then builds brisko-cli's man page once with CMake's
#     default generator (Unix Makefiles) as well,
#  4. builds the Windows programs, the installer and the zip, and runs their
#     tests under Wine (scripts/build-windows.sh; the first time it also
#     builds Qt for Windows, about half an hour).
# The window tests draw on Qt's offscreen platform, so no display is needed;
# their runs named "_atspi", which check what a screen reader is told, draw on
# an Xvfb of their own with the AT-SPI bus (scripts/atspi-session.sh); under
# Wine they draw on an Xvfb that the Windows test script starts.
# BRISKO_QUICK=1 runs step 3 only; BRISKO_WINDOWS=0 leaves out step 4.
set -euo pipefail
cd "$(dirname "$0")/.."
windows_step=0
if [ "${BRISKO_QUICK:-0}" != 1 ] && [ "${BRISKO_WINDOWS:-1}" != 0 ]; then
    windows_step=1
fi
# Everything the run needs, installed once; the steps below skip their own
# install.
if [ "$windows_step" = 1 ]; then
    bash scripts/install-deps.sh --windows
    export BRISKO_DEPS_INSTALLED=windows
else
    bash scripts/install-deps.sh
    export BRISKO_DEPS_INSTALLED=linux
fi
linux_start=$(date +%s)
# Every file names its licence and its copyright holders.
reuse lint
if [ "${BRISKO_QUICK:-0}" != 1 ]; then
    bash scripts/fuzz.sh "${BRISKO_FUZZ_SECONDS:-30}"
    bash scripts/sanitize.sh
fi
bash scripts/build.sh build-test -DBRISKO_WERROR=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
# The presets build with Ninja; CMake's default generator must build too. The
# man page is the step that needed a folder Ninja makes on its own.
cmake -S . -B build-makefiles -G "Unix Makefiles" -DBRISKO_BUILD_GUI=OFF \
    -DBRISKO_BUILD_TESTS=OFF -DBRISKO_BUILD_BENCH=OFF >/dev/null
cmake --build build-makefiles --target brisko_packaging_files --parallel "$(nproc)"
echo "Linux-Teil in $(( $(date +%s) - linux_start )) s"
if [ "$windows_step" = 1 ]; then
    bash scripts/build-windows.sh
fi

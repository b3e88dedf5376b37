#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Builds Brisko for 64-bit Windows on this Debian machine and tests it under
# Wine:
#   1. installs what is missing (MinGW-w64, Wine, NSIS, ...),
#   2. builds the static Qt for Windows, or reuses it from its cache folder
#      (scripts/build-qt-windows.sh; about half an hour the first time),
#   3. builds Brisko.exe, brisko-cli.exe and their tests (preset windows, in
#      build-windows), the installer and the portable zip,
#   4. copies the installer and the zip into dist-windows,
#   5. runs every test under Wine, the window tests on an X server of their
#      own (Xvfb).
# BRISKO_WINDOWS_TESTS=0 leaves out step 5.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --windows
start=$(date +%s)
BRISKO_QT_WINDOWS=$(bash scripts/build-qt-windows.sh)
export BRISKO_QT_WINDOWS
echo "Qt für Windows bereit in $(( $(date +%s) - start )) s"

start=$(date +%s)
cmake --preset windows -DBRISKO_WERROR=ON
cmake --build --preset windows --parallel "$(nproc)"
cmake --build --preset windows --target windows_packages
echo "Brisko für Windows gebaut in $(( $(date +%s) - start )) s"

mkdir -p dist-windows
cp build-windows/windows-packages/Brisko-*-Setup.exe build-windows/windows-packages/Brisko-*-win64.zip \
    dist-windows/
ls -l build-windows/Brisko.exe build-windows/cli/brisko-cli.exe dist-windows/

if [ "${BRISKO_WINDOWS_TESTS:-1}" = 0 ]; then
    exit 0
fi
start=$(date +%s)
status=0
bash scripts/test-windows.sh build-windows || status=$?
echo "Windows-Tests in $(( $(date +%s) - start )) s"
exit "$status"

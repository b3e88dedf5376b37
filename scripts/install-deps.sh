#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs, with apt-get, the Debian 12 packages that building, running and
# testing Brisko need, and only those that are not installed yet.
# With --windows it adds what the Windows build needs: the MinGW-w64 compiler,
# Wine to run the Windows programs and their tests, and NSIS for the installer.
# The test command installs once, at its start, for every step it runs, and
# tells the scripts it calls through BRISKO_DEPS_INSTALLED (linux or windows)
# that there is nothing left to install.
set -euo pipefail

case "${BRISKO_DEPS_INSTALLED:-}:${1:-}" in
  windows:* | linux:) exit 0 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang-format clang-14 libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick icoutils
  fonts-dejavu-core fonts-liberation2
  dpkg-dev lintian appstream desktop-file-utils man-db binutils-mingw-w64-x86-64
  help2man locales reuse
  libx11-dev libxtst-dev libxdamage-dev libfontconfig-dev
)
if [ "${1:-}" = --windows ]; then
  packages+=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 fonts-wine nsis
    googletest xz-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "Alle benötigten Pakete sind installiert."
  exit 0
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs, with apt-get, the Debian 12 packages that Brisko needs, and only
# those that are not installed yet:
#   install-deps.sh             building, running and testing (scripts/test.sh)
#   install-deps.sh --run       building and running only, without tests,
#                               benchmarks and man pages (scripts/run.sh)
#   install-deps.sh --windows   the first and, for the Windows build, the
#                               MinGW-w64 compiler, Wine to run the Windows
#                               programs and their tests, and NSIS for the
#                               installer
# The test command installs once, at its start, for every step it runs, and
# tells the scripts it calls through BRISKO_DEPS_INSTALLED (linux or windows)
# that there is nothing left to install.
set -euo pipefail

case "${1:-}" in
  "" | --run | --windows) ;;
  *) echo "FEHLER: unbekannte Option $1 (erlaubt: --run, --windows)" >&2; exit 2 ;;
esac
case "${BRISKO_DEPS_INSTALLED:-}:${1:-}" in
  windows:* | linux: | linux:--run) exit 0 ;;
esac

# The compiler and the build tools, Qt and its German texts, the JSON library
# of brisko-cli, fontconfig's headers (ui/font_configuration.h) and the fonts
# the windows are laid out for.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  nlohmann-json3-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2
)
if [ "${1:-}" != --run ]; then
  # Tests and benchmarks, the fuzzers and sanitizers (clang), formatting and
  # licence checks, the X server and the screenshots of the window tests, the
  # session bus and the accessibility bus of the tests that check what a
  # screen reader is told, the man pages (help2man, the German locale's
  # sources), the program icon, and the checks of the packages.
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format clang-14 libclang-rt-14-dev
    xvfb xauth x11-utils imagemagick icoutils
    dbus-daemon at-spi2-core
    dpkg-dev lintian appstream desktop-file-utils man-db binutils-mingw-w64-x86-64
    help2man locales reuse
    libx11-dev libxtst-dev libxdamage-dev
  )
fi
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

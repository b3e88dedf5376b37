#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Configures and builds Brisko with one of the presets in CMakePresets.json
# (default, asan, fuzz, bench, windows), in the preset's folder; or, when the
# first argument is not a preset's name, with the default preset in that folder.
# Extra arguments go to CMake's configure step.
#
#   bash scripts/build.sh asan -DBRISKO_WERROR=ON
#   bash scripts/build.sh build-test -DBRISKO_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
dir=
if [ $# -gt 0 ]; then
    if cmake --list-presets 2>/dev/null | grep -q "^  \"$1\""; then
        preset=$1
    else
        dir=$1
    fi
    shift
fi
if [ -n "$dir" ]; then
    cmake --preset "$preset" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
else
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" --parallel "$(nproc)"
fi

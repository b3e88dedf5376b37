#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Brisko and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default -DBRISKO_BUILD_TESTS=OFF -DBRISKO_BUILD_BENCH=OFF
exec build/ui/brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"
#include "window_places.h"

namespace startup_bench {

// Starts Xvfb, measures the start-ups of brisko and the two reference
// programs and the presses in brisko as `options` say, clicking and looking
// at `places`, and prints the figures. Returns the exit status; a failure
// ends the program through fail().
int runBenchmark(const Options& options, const WindowPlaces& places);

}  // namespace startup_bench

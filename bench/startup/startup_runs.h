// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include "bench_clock.h"
#include "processes.h"
#include "window_places.h"
#include "x_session.h"

namespace startup_bench {

// The figures of one start of a program.
struct StartRun {
    double mapMs = 0;          // start -> MapNotify of its window
    double frameMs = 0;        // start -> first XDamage report on it
    double steadyRssMiB = 0;   // VmRSS, `steady` ms after the map
    double steadyPeakMiB = 0;  // VmHWM at the same moment
    double peakRssMiB = 0;     // over the whole life, ending included
    double cpuMs = 0;          // user + system
};

// Starts `command`, waits until its window is mapped and drawn, reads its
// memory `steady` after the map, and closes it after `settle` or `steady`,
// whichever is longer. The window must be `size`; the program must end with
// status 0. The clock is read right before the program is started.
StartRun startOnce(Session& x, const Command& command, Rect size, milliseconds settle,
                   milliseconds steady);

}  // namespace startup_bench

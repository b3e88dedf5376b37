// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "processes.h"
#include "window_places.h"
#include "x_session.h"

namespace startup_bench {

// The times of the presses in one running brisko, in ms, one entry a press.
struct PressFigures {
    // A start-window button until the tool window is mapped and first drawn.
    std::vector<double> timerMap, timerFrame, dividerMap, dividerFrame;
    // The calculate button until all four result labels show new pixels:
    // released in a fresh window, released in a window that stays open, and
    // pressed and released together in that window.
    std::vector<double> calcFresh, calcOpen, calcOpenTogether;
    // The same clicks until the program listing was last drawn.
    std::vector<double> listingFresh, listingOpen, listingOpenTogether;
    // The same releases until Qt redrew the button: the floor of the others.
    std::vector<double> buttonFresh, buttonOpen;
    // Calculations whose results showed no new pixels within 3 s.
    int failedCalculations = 0;
};

// Starts `brisko` and clicks, with XTest at the controls' `places`: `presses`
// times each start-window button, each time in a fresh tool window that is
// closed again, with the first calculation in each fresh timer window; then
// 2 x `presses` calculations in one timer window that stays open. Closes
// brisko's last window at the end; brisko must then end with status 0.
// With `verbose`, prints each press's times.
PressFigures pressSeries(Session& x, const WindowPlaces& places, const Command& brisko, int presses,
                         bool verbose);

}  // namespace startup_bench

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/interrupt_routine.h"
#include "core/timer_figures.h"
#include "core/timer_mode.h"
#include "core/timer_press_input.h"
#include "core/timer_search.h"

namespace brisko {

// What the timer window shows of one candidate of the search: the chosen one
// after a press, or another one the user picks from the list of all
// settings. Both go through the same two steps, so that a candidate looks the
// same wherever it is shown.

// Whether the press refuses `candidate` of the search in `mode` although the
// search may choose it: a compare setting whose interrupts come faster than
// the program serves them (KeepsUp). An overflow setting is shown all the
// same, with the chip's line saying that it cannot keep up.
bool TooFastForTheProgram(const TimerCandidate& candidate, TimerMode mode);

// A candidate as the window shows it in place of the search's choice.
struct TimerCandidateSetting {
    TimerFigures figures;
    TimerProgram program;
    std::string chipNote;                    // as TimerSetting's
    std::optional<OverflowChipTiming> chip;  // as TimerSetting's
    std::string baudNote;                    // as TimerSetting's
};

// `candidate` of `search`, with what it achieves, as the window shows it: its
// figures, its program with `normalized.baud`, whether that rate works with
// the crystal and, in overflow mode, what the chip reaches. Raises the
// CalcError of CheckBaudRate for a rate of 0 or below.
// `normalized` and `numbers` are the press's inputs, as it read them; the
// search ran in `normalized.mode`.
TimerCandidateSetting ShowCandidate(const TimerPressInput& normalized, const TimerNumbers& numbers,
                                    const TimerSearchResult& search,
                                    const TimerCandidate& candidate,
                                    const TimerAchievement& achieved);

// The candidate with `prescaler` of the search for `input`'s timer and mode,
// as a press with `input` would show it had the search chosen that one.
// `input` is what the user had entered for a press, the program's baud rate
// included; it is normalised and read as the press does. None when that
// press would refuse the inputs or fail, or when the search has no candidate
// with `prescaler` below the deviation limit: such a setting the search never
// chooses, so the window does not show it; none either for a compare setting
// that the press would refuse as too fast.
std::optional<TimerCandidateSetting> ChooseTimerCandidate(const TimerPressInput& input,
                                                          std::int16_t prescaler);

}  // namespace brisko

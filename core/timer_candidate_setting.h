// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include "timer_press.h"
#include "timer_program.h"
#include "timer_search.h"

namespace brisko {

// What the timer window shows of one candidate of the search: the chosen one
// after a press, or another one the user picks from the list of all
// settings. Both go through the same two steps, so that a candidate looks the
// same wherever it is shown.

// The four figures of `candidate` as the result labels show them, with what
// it achieves (AchievedBy, or the search's own figures for its choice).
TimerFigures CandidateFigures(const TimerCandidate& candidate, const TimerAchievement& achieved);

// The example program of `setup` and the file name offered for it, which
// names the timer, the crystal and the count as they were read.
TimerProgram CandidateProgram(const TimerSetup& setup, const TimerNumbers& numbers);

// A candidate as the window shows it in place of the search's choice.
struct TimerCandidateSetting {
    TimerFigures figures;
    TimerProgram program;
};

// The candidate with `prescaler` of the search for `input`'s timer, as a
// press with `input` would show it had the search chosen that one. `input`
// is what the user had entered for a press; it is normalised and read as the
// press does. None when that press would refuse the inputs or fail, or when
// the search has no candidate with `prescaler` below the deviation limit:
// such a setting the search never chooses, so the window does not show it.
std::optional<TimerCandidateSetting> ChooseTimerCandidate(const TimerPressInput& input,
                                                          std::int16_t prescaler);

}  // namespace brisko

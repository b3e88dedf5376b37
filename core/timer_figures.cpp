// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_figures.h"

#include "core/number_text.h"
#include "core/program_file_name.h"

namespace brisko {

TimerFigures CandidateFigures(const TimerCandidate& candidate, const TimerAchievement& achieved,
                              TimerMode mode) {
    // The last figure depends on the mode: 250 ticks on a timer with a range of 256 show 6 in
    // overflow mode and 249 in compare mode.
    return TimerFigures{
        .teiler = ToText(candidate.prescaler),
        .frequenz = ToText(achieved.frequencyHz),
        .abstand = ToText(achieved.intervalUs),
        .timervorgabe = ToText(TimerValue(candidate, mode)),
    };
}

TimerProgram CandidateProgram(const TimerSetup& setup, const TimerNumbers& numbers) {
    // The program is made from `setup` alone and `numbers` only feeds the file name, so both must
    // stem from the same press or the name will not match the text.
    return TimerProgram{
        .text = makecode(setup),
        .fileName = ProgramFileName(setup.timerNumber, numbers.quarzMHz,
                                    numbers.interruptsPerSecond, setup.mode),
    };
}

}  // namespace brisko

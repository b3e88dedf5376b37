// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "core/timer_press_input.h"
#include "core/timer_program.h"
#include "core/timer_search.h"

namespace brisko {

// What the timer window shows of a setting: its four figures and its
// program, made the same way for the search's choice and for any other
// candidate.

// The four figures of a chosen setting, as the result labels show them.
struct TimerFigures {
    std::string teiler;        // labelteiler: the prescaler
    std::string frequenz;      // LabelFrequenz: the achieved frequency in Hz
    std::string abstand;       // LabelAbstand: the achieved interval in µs
    std::string timervorgabe;  // LabelTimervorgabe: the preload, or the compare value

    friend bool operator==(const TimerFigures&, const TimerFigures&) = default;
};

// The generated program and the name offered when it is saved.
struct TimerProgram {
    std::string text;  // UTF-8, every row ended by CR LF
    std::string fileName;
};

// The four figures of `candidate` as the result labels show them, with what
// it achieves (AchievedBy, or the search's own figures for its choice); the
// last is the value the program of `mode` writes (TimerValue).
TimerFigures CandidateFigures(const TimerCandidate& candidate, const TimerAchievement& achieved,
                              TimerMode mode);

// The example program of `setup` and the file name offered for it, which
// names the timer, the crystal and the count as they were read, and the mode.
TimerProgram CandidateProgram(const TimerSetup& setup, const TimerNumbers& numbers);

}  // namespace brisko

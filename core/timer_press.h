// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/calc_error.h"
#include "core/interrupt_routine.h"
#include "core/timer_figures.h"
#include "core/timer_press_input.h"
#include "core/timer_search.h"

namespace brisko {

// A chosen setting: the figures for the four result labels, the program for
// `code`, and the search that chose it, for callers that show more of it than
// the window (the timer window's list of all settings, brisko-cli's names).
struct TimerSetting {
    TimerFigures figures;
    TimerProgram program;
    TimerSearchResult search;
    // What the overflow program reaches on the chip, where that differs from
    // the figures (OverflowChipNote); empty in compare mode.
    std::string chipNote;
    // The model's figures behind it; none in compare mode, whose rate is the
    // figures' own.
    std::optional<OverflowChipTiming> chip;
    // That the program's baud rate does not work with the crystal, with the
    // nearest that does (BaudRateNote); empty when it works. The program
    // sets it all the same.
    std::string baudNote;
};

// How a press ends: with a setting, with a message, or with the kind of the
// CalcError that stopped it where it arose.
using TimerPressOutcome = std::variant<TimerSetting, TimerMessage, CalcErrorKind>;

// What the window shows after the press: the two fields, which it writes
// back in every case, and the outcome. What the outcome does not name (the
// result labels and `code` after a message or an error) stays as it was.
struct TimerPressResult {
    // The two fields after the press filled and normalised them.
    std::string quarz;
    std::string intAnzahl;
    TimerPressOutcome outcome;
    // The field whose text stopped the press, for the user to correct: a
    // text that is no number (TypeMismatch, or Overflow beyond a double), or
    // a number refused before the search (a crystal below zero or of 0 Hz, a
    // count below zero). None when both were read and taken, also when the
    // search or what follows it failed.
    std::optional<TimerInputField> refused;

    // The outcome, for a caller that asks for one part: null when the press
    // ended otherwise.
    const TimerSetting* setting() const { return std::get_if<TimerSetting>(&outcome); }
    const TimerMessage* message() const { return std::get_if<TimerMessage>(&outcome); }
    const CalcErrorKind* error() const { return std::get_if<CalcErrorKind>(&outcome); }
};

// The press, in this order: an empty count becomes '1'; both texts have
// every "." turned into ","; the crystal, then the count, are read as
// numbers; a crystal below zero, or one that gives 0 Hz, then a count below
// zero, are refused with a message; the search of the input's mode runs. A
// chosen setting gives the figures, the program with the input's baud rate,
// the chip's line and the baud line, no setting the message why. In compare
// mode a chosen setting whose interrupts come faster than the program serves
// them is refused with a message (CompareTooFastMessage). Every CalcError of
// these steps ends the press where it arose and comes back as its kind in
// the outcome, never as an exception.
TimerPressResult RunTimerPress(const TimerPressInput& input);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/baud_rate.h"
#include "core/timer_mode.h"
#include "core/timer_search.h"

namespace brisko {

// What the timer window's press starts from: the inputs as typed, how they
// are normalised and read as numbers, and the refusals that stop a press
// before any search. The press, the list of all settings and the choice of
// another candidate read them the same way from here.

// What the user has entered in the timer window when pressing
// "Berechne und erzeuge Programmcode".
struct TimerPressInput {
    std::string quarz;             // text of ComboQuarz: the crystal in MHz
    std::string intAnzahl;         // text of txtIntAnzahl: the interrupts per second
    std::uint8_t timerNumber = 0;  // 0: Timer0, 1: Timer1
    bool beeper = false;           // CheckPiepser is ticked
    TimerMode mode = TimerMode::Overflow;
    // The program's baud rate, which the window keeps until it closes: what
    // `$baud` sets and what the baud line is about. Above 0; a rate of 0 or
    // below ends a press that chose a setting in CheckBaudRate's CalcError.
    std::int32_t baud = kDefaultBaudRate;
};

// The two texts of TimerPressInput, by the field that holds them.
enum class TimerInputField {
    Quarz,      // ComboQuarz
    IntAnzahl,  // txtIntAnzahl
};

// A press that ends in a message box instead of a setting.
struct TimerMessage {
    std::string text;  // a refused crystal or count, or why no setting fits
    // The search that found no setting; none when an input was refused,
    // which happens before the search.
    std::optional<TimerSearchResult> search;
};

// The press's inputs as it goes on with them: an empty count becomes '1',
// and both texts have every "." turned into ",".
TimerPressInput NormalizedTimerInput(const TimerPressInput& input);

// The crystal in MHz and the interrupts per second, read from normalised
// inputs.
struct TimerNumbers {
    double quarzMHz = 0.0;
    double interruptsPerSecond = 0.0;
};

// The message that refuses a crystal of `quarzMHz` as read, before anything
// is calculated with it: one below zero, or one above zero that gives 0 Hz;
// none for every other crystal. It raises no error itself, so that it may
// stand before refusals of other inputs (see ReadTimerNumbers). A crystal of
// exactly 0 passes: the calculation that divides by it reports it.
std::optional<std::string> CrystalRefusal(double quarzMHz);

// The two numbers of normalised inputs, or the message that refuses them
// before any search: a crystal below zero, or one that gives 0 Hz, then a
// count below zero. Raises CalcError for a text that is no number, the
// crystal's first, and for nothing else: an error of the numbers themselves
// (a crystal too large for the search) is the search's to report.
std::variant<TimerNumbers, TimerMessage> ReadTimerNumbers(const TimerPressInput& normalized);

// ReadTimerNumbers, which keeps in `at` the field it has come to: when it
// raises an error or returns a refusal, the field that stopped it.
std::variant<TimerNumbers, TimerMessage> ReadTimerNumbers(const TimerPressInput& normalized,
                                                          TimerInputField& at);

}  // namespace brisko

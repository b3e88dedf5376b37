// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "baud_rate.h"
#include "calc_error.h"
#include "interrupt_routine.h"
#include "timer_mode.h"
#include "timer_search.h"

namespace brisko {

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

// A chosen setting: the figures for the four result labels, the program for
// `code`, and the search that chose it, for callers that show more of it than
// the window (brisko-cli's list of candidates).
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

// A press that ends in a message box instead of a setting.
struct TimerMessage {
    std::string text;  // a refused crystal or count, or why no setting fits
    // The search that found no setting; none when an input was refused,
    // which happens before the search.
    std::optional<TimerSearchResult> search;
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

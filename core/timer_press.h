#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc_error.h"
#include "timer_search.h"

namespace brisko {

// What the user has entered in the timer window when pressing
// "Berechne und erzeuge Programmcode".
struct TimerPressInput {
    std::string quarz;             // text of ComboQuarz: the crystal in MHz
    std::string intAnzahl;         // text of txtIntAnzahl: the interrupts per second
    std::uint8_t timerNumber = 0;  // 0: Timer0, 1: Timer1
    bool beeper = false;           // CheckPiepser is ticked
};

// The four figures of a chosen setting, as the result labels show them.
struct TimerFigures {
    std::string teiler;        // labelteiler: the prescaler
    std::string frequenz;      // LabelFrequenz: the achieved frequency in Hz
    std::string abstand;       // LabelAbstand: the achieved interval in µs
    std::string timervorgabe;  // LabelTimervorgabe: the preload

    friend bool operator==(const TimerFigures&, const TimerFigures&) = default;
};

// The generated program and the name offered when it is saved.
struct TimerProgram {
    std::string text;  // UTF-8, every row ended by CR LF
    std::string fileName;
};

// What the window shows after the press. A part that is absent stays on
// screen as it was.
struct TimerPressResult {
    // The two fields after the press filled and normalised them; the window
    // writes both back in every case.
    std::string quarz;
    std::string intAnzahl;

    std::optional<TimerFigures> figures;  // with a chosen setting
    std::optional<TimerProgram> program;  // with a chosen setting
    // For a message box: a refused crystal, or why no setting fits.
    std::optional<std::string> message;
    // Set when a CalcError ended the press; everything above is what the
    // press had done before.
    std::optional<CalcErrorKind> error;
    // The search's own result whenever the search ran to its end, for callers
    // that show more of it than the window (brisko-cli's list of candidates).
    std::optional<TimerSearchResult> search;
};

// The press, in this order: an empty count becomes '1'; both texts have
// every "." turned into ","; the crystal, then the count, are read as
// numbers; a crystal below zero, or one that gives 0 Hz, then a count below
// zero, are refused with a message; the search runs. A chosen setting gives the figures and the
// program, no setting the message why. Every CalcError of these steps ends
// the press where it arose and comes back as `error`, never as an exception.
TimerPressResult RunTimerPress(const TimerPressInput& input);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_press.h"

#include <cstddef>
#include <utility>

#include "messages.h"
#include "number_text.h"
#include "program_file_name.h"
#include "timer_program.h"

namespace brisko {
namespace {

// The press after its two fields were filled and normalised: reading them,
// the refusals, the search and what comes of it.
TimerPressOutcome PressOutcome(const std::string& quarz, const std::string& intAnzahl,
                               const TimerPressInput& input) {
    try {
        const double quarzMHz = ToNumber(quarz);
        const double interruptsPerSecond = ToNumber(intAnzahl);

        // The refusals come after the two texts were read, so that a text
        // that is no number is reported first, and before the search, whose
        // own errors a refused input would only hide: a tiny negative count
        // makes an interval that overflows the tick count at prescaler 1. A
        // count of 0 is left to the search, which reports the division by
        // zero.
        if (quarzMHz < 0.0) {
            return TimerMessage{.text = NegativeCrystalMessage(), .search = std::nullopt};
        }
        if (quarzMHz > 0.0 && CrystalHz(quarzMHz) == 0) {
            return TimerMessage{.text = CrystalRoundsToZeroHzMessage(), .search = std::nullopt};
        }
        if (interruptsPerSecond < 0.0) {
            return TimerMessage{.text = NotPositiveCountMessage(), .search = std::nullopt};
        }

        TimerSearchResult search =
            FindTimerSetting(quarzMHz, interruptsPerSecond, input.timerNumber);
        if (search.chosen < 0) {
            // Too long, too short or not positive, or no setting accurate enough.
            std::string why = NoTimerSettingMessage(search);
            return TimerMessage{.text = std::move(why), .search = std::move(search)};
        }
        const TimerCandidate& chosen =
            search.candidates.at(static_cast<std::size_t>(search.chosen));
        TimerFigures figures{
            .teiler = ToText(chosen.prescaler),
            .frequenz = ToText(search.frequencyHz),
            .abstand = ToText(search.achievedUs),
            .timervorgabe = ToText(chosen.preload),
        };
        TimerProgram program{
            .text = makecode(TimerSetup{
                .timerNumber = input.timerNumber,
                .prescaler = chosen.prescaler,
                .crystalHz = search.crystalHz,
                .preload = chosen.preload,
                .beeper = input.beeper,
            }),
            .fileName = ProgramFileName(input.timerNumber, quarzMHz, interruptsPerSecond),
        };
        return TimerSetting{
            .figures = std::move(figures),
            .program = std::move(program),
            .search = std::move(search),
        };
    } catch (const CalcError& error) {
        return error.kind();
    }
}

}  // namespace

TimerPressResult RunTimerPress(const TimerPressInput& input) {
    TimerPressResult result;
    // An empty field counts as one interrupt per second; a text of blanks is
    // not empty and goes on to fail as no number.
    result.intAnzahl = input.intAnzahl.empty() ? ToText(std::int16_t{1}) : input.intAnzahl;
    result.intAnzahl = NormalizeComma(result.intAnzahl);
    // A typed crystal gets the same treatment, so that '7.3728' means
    // 7.3728 MHz and not 73728 MHz.
    result.quarz = NormalizeComma(input.quarz);
    result.outcome = PressOutcome(result.quarz, result.intAnzahl, input);
    return result;
}

}  // namespace brisko

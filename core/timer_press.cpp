// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_press.h"

#include <cstddef>
#include <utility>

#include "compare_search.h"
#include "interrupt_routine.h"
#include "messages.h"
#include "number_text.h"
#include "timer_candidate_setting.h"
#include "timer_program.h"

namespace brisko {
namespace {

// The press after its two numbers were read: the search and what comes of
// it.
TimerPressOutcome SearchOutcome(const TimerPressInput& normalized, const TimerNumbers& numbers) {
    try {
        TimerSearchResult search = FindSettingIn(
            normalized.mode, numbers.quarzMHz, numbers.interruptsPerSecond, normalized.timerNumber);
        if (search.chosen < 0) {
            // Too long, too short or not positive, or no setting accurate enough.
            std::string why = NoTimerSettingMessage(search);
            return TimerMessage{.text = std::move(why), .search = std::move(search)};
        }
        const TimerCandidate& chosen =
            search.candidates.at(static_cast<std::size_t>(search.chosen));
        if (TooFastForTheProgram(chosen, normalized.mode)) {
            std::string why = CompareTooFastMessage(CompareIntervalCycles(chosen), numbers.quarzMHz,
                                                    search.crystalHz);
            return TimerMessage{.text = std::move(why), .search = std::move(search)};
        }
        // The search has worked out what its choice achieves; the figures
        // take that, not a second calculation.
        TimerCandidateSetting shown = ShowCandidate(
            normalized, numbers, search, chosen,
            TimerAchievement{.frequencyHz = search.frequencyHz, .intervalUs = search.achievedUs});
        return TimerSetting{
            .figures = std::move(shown.figures),
            .program = std::move(shown.program),
            .search = std::move(search),
            .chipNote = std::move(shown.chipNote),
            .chip = std::move(shown.chip),
            .baudNote = std::move(shown.baudNote),
        };
    } catch (const CalcError& error) {
        return error.kind();
    }
}

// ReadTimerNumbers, which keeps in `at` the field it has come to: when it
// raises an error or returns a refusal, the field that stopped it.
std::variant<TimerNumbers, TimerMessage> ReadTimerNumbersAt(const TimerPressInput& normalized,
                                                            TimerInputField& at) {
    at = TimerInputField::Quarz;
    const double quarzMHz = ToNumber(normalized.quarz);
    at = TimerInputField::IntAnzahl;
    const double interruptsPerSecond = ToNumber(normalized.intAnzahl);

    // The order of what can stop a press: a text that is no number (the
    // crystal's first), then the refusals, then the search with its own
    // errors in their order. The refusals come before the search, whose
    // errors a refused input would only hide: a tiny negative count makes an
    // interval that overflows the tick count at prescaler 1. They never raise
    // an error themselves, or a refusal further down (a negative count)
    // would be hidden by an error that only the search should report (a
    // crystal too large for a 32-bit count of Hz). A count of 0 is left to
    // the search, which reports the division by zero.
    at = TimerInputField::Quarz;
    if (std::optional<std::string> refusal = CrystalRefusal(quarzMHz)) {
        return TimerMessage{.text = std::move(*refusal), .search = std::nullopt};
    }
    at = TimerInputField::IntAnzahl;
    if (interruptsPerSecond < 0.0) {
        return TimerMessage{.text = NotPositiveCountMessage(), .search = std::nullopt};
    }
    return TimerNumbers{.quarzMHz = quarzMHz, .interruptsPerSecond = interruptsPerSecond};
}

// The press after its two fields were filled and normalised: reading them,
// the refusals, the search and what comes of it. `refused` receives the
// field that stopped the reading.
TimerPressOutcome PressOutcome(const TimerPressInput& normalized,
                               std::optional<TimerInputField>& refused) {
    TimerInputField at = TimerInputField::Quarz;
    try {
        const auto read = ReadTimerNumbersAt(normalized, at);
        if (const auto* refusal = std::get_if<TimerMessage>(&read)) {
            refused = at;
            return *refusal;
        }
        const TimerNumbers numbers = std::get<TimerNumbers>(read);
        return SearchOutcome(normalized, numbers);
    } catch (const CalcError& error) {
        refused = at;
        return error.kind();
    }
}

}  // namespace

TimerPressInput NormalizedTimerInput(const TimerPressInput& input) {
    TimerPressInput normalized = input;
    // An empty field counts as one interrupt per second; a text of blanks is
    // not empty and goes on to fail as no number.
    normalized.intAnzahl =
        NormalizeComma(input.intAnzahl.empty() ? ToText(std::int16_t{1}) : input.intAnzahl);
    // A typed crystal gets the same treatment, so that '7.3728' means
    // 7.3728 MHz and not 73728 MHz.
    normalized.quarz = NormalizeComma(input.quarz);
    return normalized;
}

std::optional<std::string> CrystalRefusal(double quarzMHz) {
    if (quarzMHz < 0.0) {
        return NegativeCrystalMessage();
    }
    // Only a crystal below 1 MHz can round to 0 Hz, and below it the
    // conversion to Hz cannot overflow.
    if (quarzMHz > 0.0 && quarzMHz < 1.0 && CrystalHz(quarzMHz) == 0) {
        return CrystalRoundsToZeroHzMessage();
    }
    return std::nullopt;
}

std::variant<TimerNumbers, TimerMessage> ReadTimerNumbers(const TimerPressInput& normalized) {
    TimerInputField at = TimerInputField::Quarz;
    return ReadTimerNumbersAt(normalized, at);
}

TimerPressResult RunTimerPress(const TimerPressInput& input) {
    const TimerPressInput normalized = NormalizedTimerInput(input);
    TimerPressResult result;
    result.intAnzahl = normalized.intAnzahl;
    result.quarz = normalized.quarz;
    result.outcome = PressOutcome(normalized, result.refused);
    return result;
}

}  // namespace brisko

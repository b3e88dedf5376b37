// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_press_input.h"

#include <cstdint>
#include <utility>

#include "core/number_text.h"
#include "core/timer_messages.h"

namespace brisko {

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
    return ReadTimerNumbers(normalized, at);
}

std::variant<TimerNumbers, TimerMessage> ReadTimerNumbers(const TimerPressInput& normalized,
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

}  // namespace brisko

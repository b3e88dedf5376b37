// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_press.h"

#include <cstddef>
#include <utility>

#include "core/calc_error.h"
#include "core/compare_search.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_messages.h"
#include "core/timer_search.h"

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

// The press after its two fields were filled and normalised: reading them,
// the refusals, the search and what comes of it. `refused` receives the
// field that stopped the reading.
TimerPressOutcome PressOutcome(const TimerPressInput& normalized,
                               std::optional<TimerInputField>& refused) {
    TimerInputField at = TimerInputField::Quarz;
    try {
        const auto read = ReadTimerNumbers(normalized, at);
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

TimerPressResult RunTimerPress(const TimerPressInput& input) {
    const TimerPressInput normalized = NormalizedTimerInput(input);
    TimerPressResult result;
    result.intAnzahl = normalized.intAnzahl;
    result.quarz = normalized.quarz;
    result.outcome = PressOutcome(normalized, result.refused);
    return result;
}

}  // namespace brisko

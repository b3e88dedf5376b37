// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_candidate_setting.h"

#include <algorithm>
#include <variant>

#include "calc_error.h"
#include "number_text.h"
#include "program_file_name.h"

namespace brisko {

TimerFigures CandidateFigures(const TimerCandidate& candidate, const TimerAchievement& achieved) {
    return TimerFigures{
        .teiler = ToText(candidate.prescaler),
        .frequenz = ToText(achieved.frequencyHz),
        .abstand = ToText(achieved.intervalUs),
        .timervorgabe = ToText(candidate.preload),
    };
}

TimerProgram CandidateProgram(const TimerSetup& setup, const TimerNumbers& numbers) {
    return TimerProgram{
        .text = makecode(setup),
        .fileName =
            ProgramFileName(setup.timerNumber, numbers.quarzMHz, numbers.interruptsPerSecond),
    };
}

std::optional<TimerCandidateSetting> ChooseTimerCandidate(const TimerPressInput& input,
                                                          std::int16_t prescaler) {
    const TimerPressInput normalized = NormalizedTimerInput(input);
    try {
        const auto read = ReadTimerNumbers(normalized);
        const auto* numbers = std::get_if<TimerNumbers>(&read);
        if (numbers == nullptr) {
            return std::nullopt;
        }
        const TimerSearchResult search = FindTimerSetting(
            numbers->quarzMHz, numbers->interruptsPerSecond, normalized.timerNumber);
        const auto candidate =
            std::ranges::find(search.candidates, prescaler, &TimerCandidate::prescaler);
        if (candidate == search.candidates.end() || !MayBeChosen(*candidate)) {
            return std::nullopt;
        }
        return TimerCandidateSetting{
            .figures = CandidateFigures(*candidate, AchievedBy(*candidate)),
            .program = CandidateProgram(
                TimerSetup{
                    .timerNumber = normalized.timerNumber,
                    .prescaler = candidate->prescaler,
                    .crystalHz = search.crystalHz,
                    .preload = candidate->preload,
                    .beeper = normalized.beeper,
                },
                *numbers),
        };
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

}  // namespace brisko

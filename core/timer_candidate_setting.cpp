// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_candidate_setting.h"

#include <algorithm>
#include <variant>

#include "core/baud_messages.h"
#include "core/calc_error.h"
#include "core/compare_search.h"
#include "core/interrupt_routine.h"
#include "core/timer_messages.h"

namespace brisko {

// An overflow candidate ends at the mode test, so its cycles are never worked out here; its
// compareValue is 0 and means nothing in that mode.
bool TooFastForTheProgram(const TimerCandidate& candidate, TimerMode mode) {
    return mode == TimerMode::Compare && !KeepsUp(CompareIntervalCycles(candidate));
}

// Expects `candidate` to come from `search`, and `search` to have run in `normalized.mode`, since
// mode, crystal and wanted interval are taken from these without a check. `achieved` is passed in
// so that a press can hand over the search's own figures while ChooseTimerCandidate works them out
// with AchievedBy.
TimerCandidateSetting ShowCandidate(const TimerPressInput& normalized, const TimerNumbers& numbers,
                                    const TimerSearchResult& search,
                                    const TimerCandidate& candidate,
                                    const TimerAchievement& achieved) {
    const TimerMode mode = normalized.mode;
    TimerCandidateSetting shown{
        .figures = CandidateFigures(candidate, achieved, mode),
        .program = CandidateProgram(
            TimerSetup{
                .timerNumber = normalized.timerNumber,
                .prescaler = candidate.prescaler,
                .crystalHz = search.crystalHz,
                .preload = candidate.preload,
                .beeper = normalized.beeper,
                .mode = mode,
                .compareValue = candidate.compareValue,
                .baud = normalized.baud,
            },
            numbers),
        .chipNote = {},
        .chip = std::nullopt,
        .baudNote = BaudRateNote(numbers.quarzMHz, search.crystalHz, normalized.baud),
    };
    // In compare mode the hardware restarts the timer: the chip's rate is
    // the figures' own.
    if (mode == TimerMode::Overflow) {
        // Must be set before the note below, which dereferences it; in compare mode it stays empty
        // and so does the note.
        shown.chip = OverflowTimingOnChip(candidate, search.crystalHz, normalized.timerNumber,
                                          search.intervalUs);
        shown.chipNote = OverflowChipNote(*shown.chip, numbers.quarzMHz, search.crystalHz);
    }
    return shown;
}

std::optional<TimerCandidateSetting> ChooseTimerCandidate(const TimerPressInput& input,
                                                          std::int16_t prescaler) {
    const TimerPressInput normalized = NormalizedTimerInput(input);
    try {
        // Holds either the numbers or a refusal message; the message is dropped here, because the
        // caller only learns that there is nothing to show.
        const auto read = ReadTimerNumbers(normalized);
        const auto* numbers = std::get_if<TimerNumbers>(&read);
        if (numbers == nullptr) {
            return std::nullopt;
        }
        // The search runs afresh from the input, so the candidate belongs to these very numbers
        // and not to an earlier press.
        const TimerSearchResult search =
            FindSettingIn(normalized.mode, numbers->quarzMHz, numbers->interruptsPerSecond,
                          normalized.timerNumber);
        const auto candidate =
            std::ranges::find(search.candidates, prescaler, &TimerCandidate::prescaler);
        // The end test has to come first, as the other two dereference the iterator. A deviation
        // of 29999 µs passes the second test, 30000 µs does not.
        if (candidate == search.candidates.end() || !MayBeChosen(*candidate) ||
            TooFastForTheProgram(*candidate, normalized.mode)) {
            return std::nullopt;
        }
        return ShowCandidate(normalized, *numbers, search, *candidate, AchievedBy(*candidate));
    } catch (const CalcError&) {
        // Catches a CalcError from any step above, such as a baud rate of 0 raised while the
        // program is shown; other exceptions pass on to the caller.
        return std::nullopt;
    }
}

}  // namespace brisko

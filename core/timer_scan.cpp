// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_scan.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/conversions.h"

namespace brisko {
namespace {

constexpr std::array<std::int16_t, 5> kPrescalerTable{1024, 256, 64, 8, 1};

std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b) {
    std::int32_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        throw CalcError(CalcErrorKind::Overflow);
    }
    return difference;
}

}  // namespace

TimerSearchResult ScanPrescalers(TimerSearchResult result, TimerMode mode, std::uint8_t timerNumber,
                                 const WeighPrescaler& weigh, std::vector<TimerWeighing>* weighed) {
    result.mode = mode;
    // The largest prescaler comes first; as soon as a prescaler needs more
    // ticks than the timer holds, every smaller one would need more still.
    TimerWeighing last;
    bool endedEarly = false;
    std::uint8_t index = 0;
    while (index < kPrescalerTable.size()) {
        last = weigh(kPrescalerTable[index]);
        const std::int32_t range = TimerRange(timerNumber);
        if (weighed != nullptr) {
            weighed->push_back(last);
        }
        if (last.ticks > range) {
            endedEarly = true;
            break;
        }
        if (last.ticks > 0) {
            const double deviation =
                std::fabs(Sub(Mul(last.ticks, last.tickUs), result.intervalUs));
            const bool overflow = mode == TimerMode::Overflow;
            result.candidates.push_back(TimerCandidate{
                .prescaler = last.prescaler,
                .ticks = last.ticks,
                .preload = overflow ? CheckedSubtract(range, last.ticks) : 0,
                .deviationUs = ToInt16(deviation),
                .tickUs = last.tickUs,
                .compareValue = overflow ? 0 : CheckedSubtract(last.ticks, 1),
            });
        }
        index = ToByte(static_cast<std::int16_t>(index + 1));
    }

    if (!result.candidates.empty()) {
        // The last candidate within the limit wins, not the closest one: with
        // the prescalers falling, later candidates have the finer ticks.
        for (std::size_t i = 0; i < result.candidates.size(); ++i) {
            if (MayBeChosen(result.candidates[i])) {
                result.chosen = static_cast<std::int16_t>(i);
            }
        }
        if (result.chosen >= 0) {
            const TimerAchievement achieved =
                AchievedBy(result.candidates[static_cast<std::size_t>(result.chosen)]);
            result.achievedUs = achieved.intervalUs;
            result.frequencyHz = achieved.frequencyHz;
        }
        return result;
    }

    // Nothing fits. The figures come from the last prescaler tried: 1024 when
    // the interval is too long even for it, 1 after a full scan in which
    // every prescaler gave no tick at all.
    const std::int32_t range = TimerRange(timerNumber);
    result.maxIntervalMs = Div(Mul(range, last.tickUs), 1000.0);
    result.timer1Hint = timerNumber == 0 && last.ticks < TimerRange(1);
    result.tooShort = !endedEarly;
    return result;
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_search.h"

#include <array>
#include <cmath>
#include <utility>

#include "calc_error.h"
#include "checked_math.h"
#include "conversions.h"
#include "timer_scan.h"

namespace brisko {
namespace {

constexpr std::array<std::int16_t, 5> kPrescalerTable{1024, 256, 64, 8, 1};

// Ticks of one full timer cycle, by timer number.
constexpr std::array<std::int32_t, 2> kTimerRange{256, 65536};

std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b) {
    std::int32_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        throw CalcError(CalcErrorKind::Overflow);
    }
    return difference;
}

TimerAchievement Achieved(const TimerCandidate& candidate) {
    TimerAchievement achieved;
    achieved.intervalUs = Mul(candidate.ticks, candidate.tickUs);
    achieved.frequencyHz = Runde(ToFixed4(Div(1'000'000.0, achieved.intervalUs)));
    return achieved;
}

// The overflow search; with `weighed`, it also notes every prescaler it
// weighs. The press passes none, so that its search does no more than before.
TimerSearchResult Search(double crystalMHz, double interruptsPerSecond, std::uint8_t timerNumber,
                         std::vector<TimerWeighing>* weighed) {
    TimerSearchResult result;
    result.crystalHz = CrystalHz(crystalMHz);
    result.intervalUs = Div(1'000'000.0, interruptsPerSecond);
    // The tick length comes from the crystal as typed, in MHz, not from the
    // whole hertz that the program's $crystal names.
    const double crystalPeriodUs = Div(1'000'000.0, Mul(crystalMHz, 1'000'000.0));
    const double intervalUs = result.intervalUs;
    return ScanPrescalers(
        std::move(result), TimerMode::Overflow, timerNumber,
        [&](std::int16_t prescaler) {
            const double tickUs = Mul(prescaler, crystalPeriodUs);
            return TimerWeighing{.prescaler = prescaler,
                                 .tickUs = tickUs,
                                 .ticks = ToInt32(Div(intervalUs, tickUs))};
        },
        weighed);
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
                Achieved(result.candidates[static_cast<std::size_t>(result.chosen)]);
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
    result.timer1Hint = timerNumber == 0 && last.ticks < kTimerRange[1];
    result.tooShort = !endedEarly;
    return result;
}

std::int32_t TimerValue(const TimerCandidate& candidate, TimerMode mode) {
    return mode == TimerMode::Compare ? candidate.compareValue : candidate.preload;
}

std::int32_t TimerRange(std::uint8_t timerNumber) {
    if (timerNumber >= kTimerRange.size()) {
        throw CalcError(CalcErrorKind::SubscriptOutOfRange);
    }
    return kTimerRange[timerNumber];
}

std::int32_t CrystalHz(double crystalMHz) {
    NearestRounding nearest;
    return ToInt32(Mul(crystalMHz, 1'000'000.0));
}

TimerAchievement AchievedBy(const TimerCandidate& candidate) {
    NearestRounding nearest;
    return Achieved(candidate);
}

Fixed4 DeviationPercent(double wantedUs, double achievedUs) {
    NearestRounding nearest;
    return Runde(ToFixed4(Mul(Sub(Div(wantedUs, achievedUs), 1.0), 100.0)));
}

TimerSearchResult FindTimerSetting(double crystalMHz, double interruptsPerSecond,
                                   std::uint8_t timerNumber) {
    NearestRounding nearest;
    return Search(crystalMHz, interruptsPerSecond, timerNumber, nullptr);
}

TimerScan ScanTimerSettings(double crystalMHz, double interruptsPerSecond,
                            std::uint8_t timerNumber) {
    NearestRounding nearest;
    TimerScan scan;
    scan.search = Search(crystalMHz, interruptsPerSecond, timerNumber, &scan.weighed);
    return scan;
}

}  // namespace brisko

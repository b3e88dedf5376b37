// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_search.h"

#include <array>
#include <cmath>

#include "calc_error.h"
#include "checked_math.h"
#include "conversions.h"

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

// The search; with `weighed`, it also notes every prescaler it weighs. The
// press passes none, so that its search does no more than before.
TimerSearchResult Search(double crystalMHz, double interruptsPerSecond, std::uint8_t timerNumber,
                         std::vector<TimerWeighing>* weighed) {
    TimerSearchResult result;

    result.crystalHz = CrystalHz(crystalMHz);
    result.intervalUs = Div(1'000'000.0, interruptsPerSecond);
    const double crystalPeriodUs = Div(1'000'000.0, Mul(crystalMHz, 1'000'000.0));

    // The largest prescaler comes first; as soon as a prescaler needs more
    // ticks than the timer holds, every smaller one would need more still.
    double tickUs = 0.0;
    std::int32_t ticks = 0;
    bool endedEarly = false;
    std::uint8_t index = 0;
    while (index < kPrescalerTable.size()) {
        const std::int16_t prescaler = kPrescalerTable[index];
        tickUs = Mul(prescaler, crystalPeriodUs);
        ticks = ToInt32(Div(result.intervalUs, tickUs));
        const std::int32_t range = TimerRange(timerNumber);
        if (weighed != nullptr) {
            weighed->push_back(
                TimerWeighing{.prescaler = prescaler, .tickUs = tickUs, .ticks = ticks});
        }
        if (ticks > range) {
            endedEarly = true;
            break;
        }
        if (ticks > 0) {
            const double deviation = std::fabs(Sub(Mul(ticks, tickUs), result.intervalUs));
            result.candidates.push_back(TimerCandidate{
                .prescaler = prescaler,
                .ticks = ticks,
                .preload = CheckedSubtract(range, ticks),
                .deviationUs = ToInt16(deviation),
                .tickUs = tickUs,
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
    result.maxIntervalMs = Div(Mul(range, tickUs), 1000.0);
    result.timer1Hint = timerNumber == 0 && ticks < kTimerRange[1];
    result.tooShort = !endedEarly;
    return result;
}

}  // namespace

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

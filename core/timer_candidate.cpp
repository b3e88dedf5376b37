// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_candidate.h"

#include <array>

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/conversions.h"

namespace brisko {
namespace {

// Ticks of one full timer cycle, by timer number.
constexpr std::array<std::int32_t, 2> kTimerRange{256, 65536};

}  // namespace

std::int32_t TimerValue(const TimerCandidate& candidate, TimerMode mode) {
    return mode == TimerMode::Compare ? candidate.compareValue : candidate.preload;
}

// The number is unsigned, so the upper bound is the only check the array index needs: 0 gives 256,
// 1 gives 65536, and 2 or more raises.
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
    TimerAchievement achieved;
    achieved.intervalUs = Mul(candidate.ticks, candidate.tickUs);
    // Works from the interval just computed, so that line must stay first: 250 ticks of 4 µs give
    // 1000 µs and thus 1000 Hz.
    achieved.frequencyHz = Runde(ToFixed4(Div(1'000'000.0, achieved.intervalUs)));
    return achieved;
}

Fixed4 DeviationPercent(double wantedUs, double achievedUs) {
    NearestRounding nearest;
    // Dividing wanted by achieved makes an interval that is too long negative: 1000 µs wanted and
    // 1250 µs achieved give 0.8 - 1, so -20 percent.
    return Runde(ToFixed4(Mul(Sub(Div(wantedUs, achievedUs), 1.0), 100.0)));
}

}  // namespace brisko

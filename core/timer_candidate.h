// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include "core/fixed4.h"
#include "core/timer_mode.h"

namespace brisko {

// What the timer searches find and weigh: a candidate setting, a search's
// result, a weighed prescaler, and what a candidate achieves on a timer.
// Below the scan that both searches share (timer_scan.h) and the searches.

// One timer setting that fits the timer: the interrupt comes after `ticks`
// ticks of `tickUs` microseconds. In overflow mode the routine preloads the
// timer with `preload` = range - ticks; in compare mode the timer restarts
// after `compareValue` = ticks - 1, the value OCR0 or OCR1A holds.
struct TimerCandidate {
    std::int16_t prescaler = 0;
    std::int32_t ticks = 0;
    std::int32_t preload = 0;      // 0 in compare mode
    std::int16_t deviationUs = 0;  // |achieved - wanted interval|, whole µs
    double tickUs = 0.0;
    std::int32_t compareValue = 0;  // 0 in overflow mode

    friend bool operator==(const TimerCandidate&, const TimerCandidate&) = default;
};

struct TimerSearchResult {
    // At most one per prescaler, in the order 1024, 256, 64, 8, 1.
    std::vector<TimerCandidate> candidates;
    // Index of the chosen candidate, -1 when none lies within the deviation limit.
    std::int16_t chosen = -1;
    std::int32_t crystalHz = 0;
    double intervalUs = 0.0;  // the wanted interval

    // Set only when a candidate is chosen.
    Fixed4 frequencyHz;  // rounded to three decimals
    double achievedUs = 0.0;

    // Set only when `candidates` is empty: the longest interval the timer
    // reaches, and whether the 16-bit Timer1 would take the wanted one.
    double maxIntervalMs = 0.0;
    bool timer1Hint = false;
    // True when `candidates` is empty because the wanted interval is shorter
    // than half a crystal clock or not positive (rather than too long).
    bool tooShort = false;

    // The mode whose rules found the candidates.
    TimerMode mode = TimerMode::Overflow;
};

// The value the program writes for `candidate` in `mode`: the preload in
// overflow mode, the compare value in compare mode.
std::int32_t TimerValue(const TimerCandidate& candidate, TimerMode mode);

// The deviation below which a candidate may be chosen, in microseconds.
inline constexpr std::int16_t kDeviationLimitUs = 30000;

// Whether the search may choose `candidate`: its deviation lies below the limit.
inline bool MayBeChosen(const TimerCandidate& candidate) {
    return candidate.deviationUs < kDeviationLimitUs;
}

// One prescaler as the search weighs it: the length of a tick and the tick
// count nearest to the wanted interval. The count may be 0 or less (the
// prescaler is skipped) or beyond the timer's range (the scan ends there).
struct TimerWeighing {
    std::int16_t prescaler = 0;
    double tickUs = 0.0;
    std::int32_t ticks = 0;

    friend bool operator==(const TimerWeighing&, const TimerWeighing&) = default;
};

// A search with every prescaler that its scan weighed, in scan order: the
// candidates, the skipped ones and the one that ended the scan.
struct TimerScan {
    TimerSearchResult search;
    std::vector<TimerWeighing> weighed;
};

// What a candidate achieves, worked out as the search does for the one it
// chooses: the interval is ticks × tick length, the frequency 1 000 000 over
// it, rounded to three decimals (ToFixed4, then Runde).
struct TimerAchievement {
    Fixed4 frequencyHz;
    double intervalUs = 0.0;
};
TimerAchievement AchievedBy(const TimerCandidate& candidate);

// How far an achieved rate lies from the wanted one, in percent of the
// wanted: (wanted interval / achieved interval - 1) × 100, the same as
// (achieved rate / wanted rate - 1) × 100. Rounded as every figure shown
// rounded, ToFixed4 and then Runde to three decimals; positive when the
// interrupts come too often.
Fixed4 DeviationPercent(double wantedUs, double achievedUs);

// The ticks of one full cycle of timer `timerNumber`: 256 for Timer0, 65536
// for Timer1. Raises CalcError(SubscriptOutOfRange) for any other number.
std::int32_t TimerRange(std::uint8_t timerNumber);

// The crystal frequency in whole Hz, as the search and the generated program
// take it: MHz × 1 000 000 rounded to the nearest integer, an exact half to
// the even one, so that everything below 0.0000005 MHz and that value itself
// give 0 Hz. Raises CalcError(Overflow) from 2147.4836475 MHz on.
std::int32_t CrystalHz(double crystalMHz);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_search.h"

#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/conversions.h"
#include "core/timer_scan.h"

namespace brisko {
namespace {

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

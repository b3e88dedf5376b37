// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/compare_search.h"

#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/conversions.h"
#include "core/timer_scan.h"

namespace brisko {
namespace {

TimerSearchResult Search(double crystalMHz, double interruptsPerSecond, std::uint8_t timerNumber,
                         std::vector<TimerWeighing>* weighed) {
    TimerSearchResult result;
    result.crystalHz = CrystalHz(crystalMHz);
    result.intervalUs = Div(1'000'000.0, interruptsPerSecond);
    const double crystalHz = result.crystalHz;
    return ScanPrescalers(
        std::move(result), TimerMode::Compare, timerNumber,
        [&](std::int16_t prescaler) {
            // Divided from the crystal's clocks, not from the interval in µs:
            // the count of clocks is what the hardware compares with.
            return TimerWeighing{
                .prescaler = prescaler,
                .tickUs = Div(Mul(prescaler, 1'000'000.0), crystalHz),
                .ticks = ToInt32(Div(crystalHz, Mul(prescaler, interruptsPerSecond))),
            };
        },
        weighed);
}

}  // namespace

TimerSearchResult FindCompareSetting(double crystalMHz, double interruptsPerSecond,
                                     std::uint8_t timerNumber) {
    NearestRounding nearest;
    return Search(crystalMHz, interruptsPerSecond, timerNumber, nullptr);
}

TimerScan ScanCompareSettings(double crystalMHz, double interruptsPerSecond,
                              std::uint8_t timerNumber) {
    NearestRounding nearest;
    TimerScan scan;
    scan.search = Search(crystalMHz, interruptsPerSecond, timerNumber, &scan.weighed);
    return scan;
}

TimerSearchResult FindSettingIn(TimerMode mode, double crystalMHz, double interruptsPerSecond,
                                std::uint8_t timerNumber) {
    return mode == TimerMode::Compare
               ? FindCompareSetting(crystalMHz, interruptsPerSecond, timerNumber)
               : FindTimerSetting(crystalMHz, interruptsPerSecond, timerNumber);
}

TimerScan ScanSettingsIn(TimerMode mode, double crystalMHz, double interruptsPerSecond,
                         std::uint8_t timerNumber) {
    return mode == TimerMode::Compare
               ? ScanCompareSettings(crystalMHz, interruptsPerSecond, timerNumber)
               : ScanTimerSettings(crystalMHz, interruptsPerSecond, timerNumber);
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/timer_mode.h"
#include "core/timer_search.h"

namespace brisko {

// The search for the compare mode (CTC): the timer counts from 0 to the
// compare value and the hardware restarts it there, so an interval of n ticks
// is exactly n × prescaler crystal clocks. Everything comes from the crystal
// in whole hertz, as the program's $crystal names it: a tick lasts
// prescaler × 1 000 000 / crystalHz µs, and the tick count is the whole
// number nearest to crystalHz / (prescaler × interruptsPerSecond), an exact
// half going to the even one. A count from 1 to the timer's range (256 for
// Timer0, 65536 for Timer1) fits, with compare value count - 1 and preload 0.
// Scan, choice and the figures of an empty list follow the overflow search
// (FindTimerSetting). Raises CalcError as it does: Overflow for a crystal of
// 2147.48 MHz or more, DivisionByZero for a count of 0 or a crystal of 0 Hz
// (which a crystal up to 0.0000005 MHz gives), Overflow for a tick count or
// a deviation beyond its type, SubscriptOutOfRange for a timer number other
// than 0 and 1.
TimerSearchResult FindCompareSetting(double crystalMHz, double interruptsPerSecond,
                                     std::uint8_t timerNumber);

// FindCompareSetting, keeping every prescaler weighed; the same errors.
TimerScan ScanCompareSettings(double crystalMHz, double interruptsPerSecond,
                              std::uint8_t timerNumber);

// The search of `mode`: FindTimerSetting or FindCompareSetting, and
// ScanTimerSettings or ScanCompareSettings.
TimerSearchResult FindSettingIn(TimerMode mode, double crystalMHz, double interruptsPerSecond,
                                std::uint8_t timerNumber);
TimerScan ScanSettingsIn(TimerMode mode, double crystalMHz, double interruptsPerSecond,
                         std::uint8_t timerNumber);

}  // namespace brisko

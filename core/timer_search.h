// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/timer_candidate.h"

namespace brisko {

// Finds prescaler and preload for `interruptsPerSecond` interrupts of timer
// `timerNumber` (0: 8-bit Timer0, 1: 16-bit Timer1) on a crystal of
// `crystalMHz`. Raises CalcError: Overflow for a crystal of 2147.48 MHz or
// more, DivisionByZero for a count or a crystal of 0, Overflow for a tick
// count or a deviation beyond its type, SubscriptOutOfRange for a timer
// number other than 0 and 1.
TimerSearchResult FindTimerSetting(double crystalMHz, double interruptsPerSecond,
                                   std::uint8_t timerNumber);

// FindTimerSetting, keeping every prescaler weighed; the same errors.
TimerScan ScanTimerSettings(double crystalMHz, double interruptsPerSecond,
                            std::uint8_t timerNumber);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/timer_candidate.h"
#include "core/timer_mode.h"

namespace brisko {

// The scan and the choice that the overflow and the compare search share, so
// that a reader can hold the two side by side: the prescalers in the order
// 1024, 256, 64, 8, 1, a tick count beyond the timer's range ending the
// scan, one of 0 or less skipping the prescaler, and the last candidate
// below the deviation limit chosen. Only for the two searches; callers hold
// a NearestRounding.

// How a mode weighs one prescaler: its tick length and the tick count nearest
// to the wanted interval.
using WeighPrescaler = std::function<TimerWeighing(std::int16_t prescaler)>;

// Scans with `weigh`, starting from `result`, in which the caller has set the
// crystal in Hz and the wanted interval. A candidate of `mode` carries the
// preload (overflow) or the compare value (compare). With `weighed`, every
// prescaler weighed is noted there.
TimerSearchResult ScanPrescalers(TimerSearchResult result, TimerMode mode, std::uint8_t timerNumber,
                                 const WeighPrescaler& weigh, std::vector<TimerWeighing>* weighed);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// What the example program needs of a calculated timer setting.
struct TimerSetup {
    std::uint8_t timerNumber = 0;  // 0: Timer0, 1: Timer1
    std::int16_t prescaler = 0;
    std::int32_t crystalHz = 0;
    std::int32_t preload = 0;  // written into the timer on every interrupt
    bool beeper = false;       // toggle the board's beeper as well
};

// The complete BASCOM-AVR example program for `setup`, UTF-8, every row
// ended by CR LF: 74 rows, or 81 with the beeper. The values are written as
// they come; the caller has checked that they make sense.
std::string makecode(const TimerSetup& setup);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "core/baud_rate.h"
#include "core/timer_mode.h"

namespace brisko {

// What the example program needs of a calculated timer setting.
struct TimerSetup {
    std::uint8_t timerNumber = 0;  // 0: Timer0, 1: Timer1
    std::int16_t prescaler = 0;
    std::int32_t crystalHz = 0;
    std::int32_t preload = 0;  // overflow mode: written into the timer on every interrupt
    bool beeper = false;       // toggle the board's beeper as well
    TimerMode mode = TimerMode::Overflow;
    std::int32_t compareValue = 0;  // compare mode: where the hardware restarts the timer
    // What `$baud` sets: the rate the user chose for the program, 9600
    // unless another was chosen.
    std::int32_t baud = kDefaultBaudRate;
};

// The complete BASCOM-AVR example program for `setup`, UTF-8, every row
// ended by CR LF: 74 rows, or 81 with the beeper. The values are written as
// they come; the caller has checked that they make sense (whether the baud
// rate works with the crystal is BaudRateNote's to say, beside the program).
//
// The compare mode's listing has the same rows with the timer's lines in
// the syntax that BASCOM-AVR 2.0.7.3 compiles: `Clear Timer = 1` in the
// Config line, `On Compare0` / `Compare0 =` / `Enable Compare0` for the 8-bit
// Timer0 (OCR0 of the ATmega16 and ATmega32), `Compare1a` and `Compare A =
// Disconnect` for Timer1 (and any other timer number), and no reload in the
// routine. Everything else is the overflow listing's.
std::string makecode(const TimerSetup& setup);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace brisko {

// How the generated program makes the timer's interrupts come at the wanted
// rate.
enum class TimerMode : std::uint8_t {
    // The timer overflows, and the interrupt routine writes the preload into
    // it again. The timer keeps counting until the routine gets there, so the
    // chip's rate lies below the calculated one (see interrupt_routine.h).
    Overflow,
    // The timer counts up to the compare value and the hardware restarts it
    // at 0 (CTC): the rate is exactly the calculated one.
    Compare,
};

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "core/timer_mode.h"

namespace brisko {

// The name offered for saving a generated program: the timer, the crystal in
// MHz and the interrupts per second, "timer0_16MHz_1000Hz.bas". The numbers
// are written as ToText writes them, with a point for the decimal comma
// ("timer1_3.6864MHz_0.5Hz.bas"): a comma in a file name trips up command
// lines and some tools. A compare mode program ends in "_ctc" before the
// extension ("timer1_16MHz_1000Hz_ctc.bas"), so that the two programs of one
// setting can stand side by side.
std::string ProgramFileName(std::uint8_t timerNumber, double crystalMHz, double interruptsPerSecond,
                            TimerMode mode = TimerMode::Overflow);

}  // namespace brisko

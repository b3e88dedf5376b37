// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// The name offered for saving a generated program: the timer, the crystal in
// MHz and the interrupts per second, "timer0_16MHz_1000Hz.bas". The numbers
// are written as ToText writes them, with a point for the decimal comma
// ("timer1_3.6864MHz_0.5Hz.bas"): a comma in a file name trips up command
// lines and some tools.
std::string ProgramFileName(std::uint8_t timerNumber, double crystalMHz,
                            double interruptsPerSecond);

}  // namespace brisko

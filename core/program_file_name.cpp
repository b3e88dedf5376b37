// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/program_file_name.h"

#include <algorithm>

#include "core/number_text.h"

namespace brisko {
namespace {

std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

std::string ProgramFileName(std::uint8_t timerNumber, double crystalMHz, double interruptsPerSecond,
                            TimerMode mode) {
    return "timer" + ToText(timerNumber) + "_" + WithDecimalPoint(ToText(crystalMHz)) + "MHz_" +
           WithDecimalPoint(ToText(interruptsPerSecond)) + "Hz" +
           (mode == TimerMode::Compare ? "_ctc" : "") + ".bas";
}

}  // namespace brisko

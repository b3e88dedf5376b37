// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/program_file_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace brisko {
namespace {

struct NameCase {
    std::uint8_t timerNumber;
    double crystalMHz;
    double interruptsPerSecond;
    std::string name;
};

TEST(ProgramFileName, TimerCrystalAndFrequency) {
    const NameCase cases[] = {
        {0, 16, 1000, "timer0_16MHz_1000Hz.bas"},
        {1, 16, 1, "timer1_16MHz_1Hz.bas"},
        {0, 3.6864, 1000, "timer0_3.6864MHz_1000Hz.bas"},
        {1, 14.746, 0.5, "timer1_14.746MHz_0.5Hz.bas"},
        {0, 18.432, 2.5, "timer0_18.432MHz_2.5Hz.bas"},
        {1, 7.3728, 1.0 / 3, "timer1_7.3728MHz_0.333333333333333Hz.bas"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ProgramFileName(c.timerNumber, c.crystalMHz, c.interruptsPerSecond), c.name);
    }
}

TEST(ProgramFileName, TheCompareModeEndsInCtc) {
    EXPECT_EQ(ProgramFileName(1, 16, 1000, TimerMode::Compare), "timer1_16MHz_1000Hz_ctc.bas");
    EXPECT_EQ(ProgramFileName(0, 3.6864, 0.5, TimerMode::Compare),
              "timer0_3.6864MHz_0.5Hz_ctc.bas");
    EXPECT_EQ(ProgramFileName(1, 16, 1000, TimerMode::Overflow), "timer1_16MHz_1000Hz.bas");
}

}  // namespace
}  // namespace brisko

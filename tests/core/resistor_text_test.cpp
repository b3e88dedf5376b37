// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "resistor_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace brisko {
namespace {

TEST(WiderstandText, WritesResistorsAsPartsListsDo) {
    struct Case {
        Milliohm value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {1, "0,001"},
        {500, "0,5"},
        {10'000, "10"},
        {10'200, "10,2"},
        {97'600, "97,6"},
        {330'000, "330"},
        {999'999, "999,999"},  // still ohms below 1 kΩ
        {1'000'000, "1k"},
        {1'000'001, "1,000001k"},
        {2'200'000, "2,2k"},
        {4'070'000, "4,07k"},
        {4'700'000, "4,7k"},
        {4'990'000, "4,99k"},
        {10'000'000, "10k"},
        {97'600'000, "97,6k"},
        {100'000'000, "100k"},
        {999'999'999, "999,999999k"},
        {1'000'000'000, "1M"},
        {1'500'000'000, "1,5M"},
        {9'760'000'000, "9,76M"},
        {20'000'000'000, "20M"},
        {-4'700'000, "-4,7k"},
        {-330'000, "-330"},
        {std::numeric_limits<Milliohm>::max(), "9223372036,854775807M"},
        {std::numeric_limits<Milliohm>::min(), "-9223372036,854775808M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WiderstandText(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace brisko

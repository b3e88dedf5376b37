// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_candidate.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "expect_calc_error.h"

namespace brisko {
namespace {

TEST(CrystalHz, RoundsToWholeHertzAsTheSearchDoes) {
    const struct {
        double crystalMHz;
        std::int32_t hz;
    } cases[] = {
        {16, 16000000}, {3.6864, 3686400}, {0.000001, 1},
        {0.0000006, 1}, {0.0000005, 0},  // an exact half goes to the even neighbour
        {0.0000004, 0}, {-0.0000004, 0},   {2147.483647, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crystalMHz << " MHz");
        EXPECT_EQ(CrystalHz(c.crystalMHz), c.hz);
    }
    // 2147.4836475 MHz is 2147483647.5 Hz, and the half goes to the even neighbour 2147483648, one
    // more than a std::int32_t holds. The table's last row, 2147.483647 MHz, is the largest whole
    // number of hertz that still fits, so the two enclose the limit.
    EXPECT_CALC_ERROR(CrystalHz(2147.4836475), CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace brisko

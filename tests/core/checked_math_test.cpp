// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expect_calc_error.h"

namespace brisko {
namespace {

TEST(CheckedMath, RaisesTheKindOfEachFailure) {
    EXPECT_CALC_ERROR(Div(1'000'000.0, 0.0), CalcErrorKind::DivisionByZero);
    EXPECT_CALC_ERROR(Div(-1.0, -0.0), CalcErrorKind::DivisionByZero);
    EXPECT_CALC_ERROR(Div(0.0, 0.0), CalcErrorKind::InvalidOperation);
    EXPECT_CALC_ERROR(Add(1e308, 1e308), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(Sub(-1e308, 1e308), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(Mul(1e200, 1e200), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(Div(1e300, 1e-300), CalcErrorKind::Overflow);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_CALC_ERROR(Sub(inf, inf), CalcErrorKind::InvalidOperation);
    EXPECT_CALC_ERROR(Mul(0.0, inf), CalcErrorKind::InvalidOperation);
}

TEST(CheckedMath, LetsResultsTooSmallForADoubleBecomeZeroOrSubnormal) {
    EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
    EXPECT_EQ(Div(std::numeric_limits<double>::min(), 4.0), std::numeric_limits<double>::min() / 4);
    EXPECT_EQ(Add(0.1, 0.2), 0.30000000000000004);
    EXPECT_EQ(Div(0.0, 5.0), 0.0);
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/checked_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/conversions.h"
#include "core/divider.h"
#include "core/number_text.h"
#include "core/timer_search.h"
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

// Whatever rounding mode another piece of code left behind, every figure
// comes out as under round-to-nearest, and the caller's mode is put back.
TEST(RoundingMode, FiguresDoNotDependOnTheModeLeftBehind) {
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const double third = ToNumber("0,333333333333333333");
        const double tenth = ToNumber("0,1");
        const TimerSearchResult timer = FindTimerSetting(3.6864, 1000, 0);
        const TeilerErgebnis teiler = RechneTeiler({1000, 2000, 0, 0, 0, 0}, 10);
        const std::int32_t tie = ToInt32(2.5);
        const std::int64_t count = ToFixed4(0.09375).count;
        const int modeAfter = std::fegetround();
        std::fesetround(FE_TONEAREST);

        EXPECT_EQ(modeAfter, mode);
        EXPECT_EQ(third, 1.0 / 3.0);
        EXPECT_EQ(tenth, 0.1);
        EXPECT_EQ(timer.achievedUs, 1006.9444444444445);
        EXPECT_EQ(ToText(timer.frequencyHz), "993,103");
        EXPECT_EQ(ToText(teiler.iGesamt), "3,333");
        EXPECT_EQ(ToText(teiler.uR[0]), "6,667");
        EXPECT_EQ(tie, 2);
        EXPECT_EQ(count, 938);
    }
}

}  // namespace
}  // namespace brisko

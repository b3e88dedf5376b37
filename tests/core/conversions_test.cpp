// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/conversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/number_text.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

struct IntCase {
    double x;
    std::int32_t expected;
};

TEST(ToInt32, RoundsHalfToEven) {
    const IntCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.5000001, 3},
        {-0.5, 0},
        {0.49999999999999994, 0},
        {1562.5, 1562},
        {2147483647.4, 2147483647},
        {-2147483648.5, -2147483648},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt32(c.x), c.expected) << c.x;
    }
}

TEST(ToInt32, RaisesOverflowOutsideItsRangeAfterRounding) {
    for (double x : {2147483647.5, -2147483649.0, 1e300, -1e19}) {
        EXPECT_CALC_ERROR(ToInt32(x), CalcErrorKind::Overflow);
    }
}

TEST(ToInt16, AppliesTheRangeToTheRoundedValue) {
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt16(24.0), 24);
    EXPECT_CALC_ERROR(ToInt16(32767.5), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToInt16(-32769.0), CalcErrorKind::Overflow);
}

TEST(ToByte, PassesZeroTo255) {
    EXPECT_EQ(ToByte(0), 0);
    EXPECT_EQ(ToByte(255), 255);
    EXPECT_CALC_ERROR(ToByte(256), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToByte(-1), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToByte(std::numeric_limits<std::int16_t>::min()), CalcErrorKind::Overflow);
}

TEST(ToFixed4, RoundsToFourPlacesHalfToEven) {
    EXPECT_EQ(ToFixed4(993.1034482758621).count, 9931034);
    // Products that are exact halves (1/32 × 10000 = 312.5) go to the even count.
    EXPECT_EQ(ToFixed4(0.03125).count, 312);
    EXPECT_EQ(ToFixed4(0.09375).count, 938);
    EXPECT_EQ(ToFixed4(-0.03125).count, -312);
    // 0.00015 is a little below 1.5 ten-thousandths as a double.
    EXPECT_EQ(ToFixed4(0.00015).count, 1);
    EXPECT_EQ(ToFixed4(1.23449).count, 12345);
    EXPECT_EQ(ToFixed4(-0.0).count, 0);
}

TEST(ToFixed4, RaisesOverflowOutsideTheCountRange) {
    EXPECT_CALC_ERROR(ToFixed4(1e15), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToFixed4(-922337203685478.0), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToFixed4(1e305), CalcErrorKind::Overflow);  // the product overflows
    // Near 2^63 the product is the nearest double: 2^63 itself no longer
    // fits, -2^63 still does.
    EXPECT_CALC_ERROR(ToFixed4(922337203685477.6), CalcErrorKind::Overflow);
    EXPECT_EQ(ToFixed4(922337203685477.5).count, 9223372036854774784);
    EXPECT_EQ(ToFixed4(-922337203685477.6).count, std::numeric_limits<std::int64_t>::min());
}

struct RundeCase {
    std::int64_t zahl;
    std::int64_t result;
    const char* text;
};

TEST(Runde, RoundsToThreePlacesHalfUp) {
    const RundeCase cases[] = {
        {20005, 20010, "2,001"},
        {12344, 12340, "1,234"},
        {12345, 12350, "1,235"},
        {123456, 123460, "12,346"},
        {9995, 10000, "1"},
        {-20005, -20000, "-2"},
        {-12344, -12340, "-1,234"},
        {-12346, -12350, "-1,235"},
        {-5, 0, "0"},
        {-6, -10, "-0,001"},
        {0, 0, "0"},
        {9999999, 10000000, "1000"},
    };
    for (const auto& c : cases) {
        const Fixed4 rounded = Runde(Fixed4{c.zahl});
        EXPECT_EQ(rounded.count, c.result) << c.zahl;
        EXPECT_EQ(ToText(rounded), c.text) << c.zahl;
    }
}

TEST(Runde, RoundsTwiceWhenFedFromADouble) {
    // 1.23449 becomes 1.2345 first, then 1.235.
    EXPECT_EQ(ToText(Runde(ToFixed4(1.23449))), "1,235");
    EXPECT_EQ(ToText(Runde(ToFixed4(993.1034482758621))), "993,103");
}

TEST(Runde, StaysOnWholeThousandthsForLargeValues) {
    // Found by fuzzing: through a double this came out with a fourth decimal.
    EXPECT_EQ(Runde(Fixed4{-5910738153481124}).count, -5910738153481120);
    EXPECT_EQ(Runde(Fixed4{9223372036854765}).count, 9223372036854770);
}

TEST(Runde, AcceptsExactlyItsRange) {
    EXPECT_EQ(Runde(Fixed4{9223372036854770}).count, 9223372036854770);
    EXPECT_CALC_ERROR(Runde(Fixed4{9223372036854771}), CalcErrorKind::Overflow);
    EXPECT_EQ(Runde(Fixed4{-9223372036854775}).count, -9223372036854770);
    EXPECT_CALC_ERROR(Runde(Fixed4{-9223372036854776}), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(Runde(Fixed4{std::numeric_limits<std::int64_t>::max()}),
                      CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(Runde(Fixed4{std::numeric_limits<std::int64_t>::min()}),
                      CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace brisko

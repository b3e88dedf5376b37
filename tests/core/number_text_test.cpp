// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expect_calc_error.h"

namespace brisko {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

TEST(ToNumber, ReadsTheDecimalCommaForms) {
    const ReadCase cases[] = {
        {"3,6864", 3.6864},   {"16", 16.0},
        {" 12 ", 12.0},       {"-0,5", -0.5},
        {"+7", 7.0},          {"4.5", 45.0},  // "." groups digits
        {"1.000", 1000.0},    {"1.000,5", 1000.5},
        {",5", 0.5},          {"5,", 5.0},
        {"0,1", 0.1},         {"14,746", 14.746},
        {"0000012,50", 12.5}, {"\t8\t", 8.0},
        {"1,5E3", 1500.0},    {"5,55111512312578E-17", 5.55111512312578e-17},
        {"1e+2", 100.0},      {"1E-400", 0.0},  // too small for a double: the nearest double
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToNumber(c.text), c.value) << c.text;
    }
    // The largest double written out in full, and the smallest subnormal.
    EXPECT_EQ(ToNumber("17976931348623157" + std::string(292, '0')),
              std::numeric_limits<double>::max());
    EXPECT_EQ(ToNumber("0," + std::string(323, '0') + "49406564584124654"),
              std::numeric_limits<double>::denorm_min());
}

TEST(ToNumber, TakesTheNearestDoubleOfLongDigitStrings) {
    // 0.1 written with 60 more digits still reads as the double nearest to 0.1,
    // and a tie just above half an ulp of 1 rounds up.
    EXPECT_EQ(ToNumber("0,1" + std::string(60, '0')), 0.1);
    EXPECT_EQ(ToNumber("1,00000000000000011102230246251565404236316680908203125"),
              1.0);  // exactly half an ulp: ties to even
    EXPECT_EQ(ToNumber("1,000000000000000111022302462515654042363166809082031251"),
              std::nextafter(1.0, 2.0));
}

TEST(ToNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ToNumber("-0")));
    EXPECT_FALSE(std::signbit(ToNumber("0,000")));
}

TEST(ToNumber, RefusesTextsThatAreNoNumber) {
    const char* const cases[] = {"",    "   ", "abc", "1k",   "1,2,3", "1 000", "- 5",
                                 "+-1", "--1", ".",   ",",    "-",     "1,5.3", "1e",
                                 "1e+", "E5",  "12a", "0x10", "1,5 V", "∞",     "½"};
    for (const char* text : cases) {
        EXPECT_CALC_ERROR(ToNumber(text), CalcErrorKind::TypeMismatch);
    }
}

TEST(ToNumber, RaisesOverflowBeyondTheRangeOfADouble) {
    EXPECT_CALC_ERROR(ToNumber("1" + std::string(400, '0')), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToNumber("-2E308"), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToNumber("1E99999999999999999999999"), CalcErrorKind::Overflow);
    EXPECT_EQ(ToNumber("1E-99999999999999999999999"), 0.0);
}

TEST(NormalizeComma, TurnsEveryPointIntoAComma) {
    EXPECT_EQ(NormalizeComma("1.5"), "1,5");
    EXPECT_EQ(NormalizeComma("1.000,5"), "1,000,5");
    EXPECT_CALC_ERROR(ToNumber(NormalizeComma("1.000,5")), CalcErrorKind::TypeMismatch);
    EXPECT_EQ(NormalizeComma("12"), "12");
    EXPECT_EQ(NormalizeComma("..a.ä."), ",,a,ä,");
    EXPECT_EQ(NormalizeComma(""), "");
}

TEST(ToText, WritesIntegersWithoutGrouping) {
    EXPECT_EQ(ToText(std::int16_t{16}), "16");
    EXPECT_EQ(ToText(std::int16_t{-1}), "-1");
    EXPECT_EQ(ToText(std::int16_t{0}), "0");
    EXPECT_EQ(ToText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(ToText(std::int32_t{16000000}), "16000000");
    EXPECT_EQ(ToText(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(ToText(std::uint8_t{255}), "255");
    EXPECT_EQ(ToText(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    EXPECT_EQ(ToText(std::int64_t{9223372036854775807}), "9223372036854775807");
}

struct Fixed4Case {
    std::int64_t count;
    const char* text;
};

TEST(ToText, WritesFixed4ExactlyWithoutTrailingZeros) {
    const Fixed4Case cases[] = {
        {20010, "2,001"},
        {-20000, "-2"},
        {5000, "0,5"},
        {-10, "-0,001"},
        {12345675000, "1234567,5"},
        {500800, "50,08"},
        {1, "0,0001"},
        {0, "0"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477,5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477,5808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToText(Fixed4{c.count}), c.text) << c.count;
    }
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(ToText, WritesDoublesRoundedTo15SignificantDigits) {
    const DoubleCase cases[] = {
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {1000.0000000000001, "1000"},
        {989.5833333333334, "989,583333333333"},
        {16.384, "16,384"},
        {1006.9444444444445, "1006,94444444444"},
        {4194.304, "4194,304"},
        {1000000.0, "1000000"},
        {-10.0, "-10"},
        {-0.0, "0"},
        {0.0001, "0,0001"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        // Beyond the plain range the exponent form takes over.
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {0.00009, "9E-05"},
        {5.551115123125783e-17, "5,55111512312578E-17"},
        {-1.5e300, "-1,5E+300"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToText(c.value), c.text) << c.value;
    }
}

TEST(ToText, DoubleTextsReadBackToTheSameRoundedValue) {
    const double values[] = {
        0.1, 1.0 / 3.0, 1006.9444444444445, -123.456, 1e-5, 5e-324, 1e300, 2.5e15, -7.3728, 1e-4};
    for (double value : values) {
        const double back = ToNumber(ToText(value));
        EXPECT_EQ(ToText(back), ToText(value)) << value;
    }
}

TEST(ToText, LargestDoublesRoundBeyondTheRange) {
    // From 1,797693134862315E+308 up, 15 digits round to a number no double
    // holds: written, the largest double does not read back.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ToText(largest), "1,79769313486232E+308");
    EXPECT_EQ(ToText(-largest), "-1,79769313486232E+308");
    EXPECT_EQ(ToText(1.79769313486231e308), "1,79769313486231E+308");
    EXPECT_EQ(ToNumber(ToText(1.79769313486231e308)), 1.79769313486231e308);
    EXPECT_CALC_ERROR(ToNumber(ToText(largest)), CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace brisko

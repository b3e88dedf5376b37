// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_rate.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

// An error as a datasheet table or a BASCOM-AVR compile report prints it:
// `decimals` places after a point.
std::string Printed(Fixed4 percent, int decimals) {
    std::array<char, 32> buffer{};
    const double value = static_cast<double>(percent.count) / static_cast<double>(Fixed4::kScale);
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals);
    return std::string(buffer.data(), end.ptr);
}

// One speed's setting as a case expects it.
struct Expected {
    std::int32_t ubrr;
    const char* error;      // as the program shows it; null where no UBRR can be set
    const char* datasheet;  // as the datasheet's table prints it; null where it has none
    bool works;
};

struct ExampleCase {
    const char* name;
    std::int32_t crystalHz;
    std::int32_t baud;
    Expected normal;
    Expected u2x;
};

void ExpectSetting(const BaudSetting& setting, const Expected& expected, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(setting.ubrr, expected.ubrr);
    EXPECT_EQ(Works(setting), expected.works);
    ASSERT_EQ(setting.actual.has_value(), expected.error != nullptr);
    if (!setting.actual) {
        return;
    }
    EXPECT_EQ(ToSignedText(setting.actual->errorPercent), expected.error);
    if (expected.datasheet != nullptr) {
        EXPECT_EQ(Printed(setting.actual->errorPercent, 1), expected.datasheet);
    }
}

// Rows of the datasheets' table "Examples of UBRR Settings for Commonly Used
// Oscillator Frequencies", which prints the error to one decimal.
TEST(CheckBaudRate, GivesTheDatasheetsExampleSettings) {
    const ExampleCase cases[] = {
        {"1 MHz, 2400", 1000000, 2400, {25, "+0,16", "0.2", true}, {51, "+0,16", "0.2", true}},
        // The figure BASCOM-AVR's report gives as 6.99 % (see below).
        {"1 MHz, 9600", 1000000, 9600, {6, "-6,994", "-7.0", false}, {12, "+0,16", "0.2", true}},
        {"1 MHz, 14400", 1000000, 14400, {3, "+8,507", "8.5", false}, {8, "-3,549", "-3.5", false}},
        {"1 MHz, 38400",
         1000000,
         38400,
         {1, "-18,62", "-18.6", false},
         {2, "+8,507", "8.5", false}},
        {"1 MHz, 57600", 1000000, 57600, {0, "+8,507", "8.5", false}, {1, "+8,507", "8.5", false}},
        // The datasheet leaves out what lies above the fastest rate of a
        // speed (62,5 kBaud here); UBRR 0 comes nearest all the same.
        {"1 MHz, 76800",
         1000000,
         76800,
         {0, "-18,62", nullptr, false},
         {1, "-18,62", "-18.6", false}},
        // -45,7465277…: four places give -45,7465, whose half goes up.
        {"1 MHz, 115200",
         1000000,
         115200,
         {0, "-45,746", nullptr, false},
         {0, "+8,507", "8.5", false}},
        // 1843200 ÷ (16 × 76800) is 1,5 exactly: the half goes up to 2.
        {"1,8432 MHz, 76800", 1843200, 76800, {1, "-25", "-25.0", false}, {2, "0", "0.0", true}},
        {"2 MHz, 14400",
         2000000,
         14400,
         {8, "-3,549", "-3.5", false},
         {16, "+2,124", "2.1", false}},
        // 3,5 % off at both speeds: beyond the limits of 2 % and 1,5 %.
        {"16 MHz, 115200",
         16000000,
         115200,
         {8, "-3,549", "-3.5", false},
         {16, "+2,124", "2.1", false}},
    };
    for (const ExampleCase& c : cases) {
        const BaudRateCheck check = CheckBaudRate(c.crystalHz, c.baud);
        EXPECT_EQ(check.crystalHz, c.crystalHz) << c.name;
        EXPECT_EQ(check.baud, c.baud) << c.name;
        EXPECT_EQ(check.normal.speed, BaudSpeed::Normal) << c.name;
        EXPECT_EQ(check.u2x.speed, BaudSpeed::Double) << c.name;
        ExpectSetting(check.normal, c.normal, c.name);
        ExpectSetting(check.u2x, c.u2x, c.name);
    }
}

// A baud rate crystal divides into every standard rate up to 230400 without
// a remainder, at both speeds; the UBRR values are the datasheet's.
TEST(CheckBaudRate, IsExactOnABaudRateCrystalUpTo230400) {
    struct Row {
        std::int32_t baud;
        std::int32_t ubrr;
        std::int32_t ubrrU2x;
    };
    const Row rows[] = {
        {1200, 191, 383}, {2400, 95, 191}, {4800, 47, 95}, {9600, 23, 47},
        {14400, 15, 31},  {19200, 11, 23}, {28800, 7, 15}, {38400, 5, 11},
        {57600, 3, 7},    {76800, 2, 5},   {115200, 1, 3}, {230400, 0, 1},
    };
    for (const Row& row : rows) {
        const BaudRateCheck check = CheckBaudRate(3686400, row.baud);
        ExpectSetting(check.normal, {row.ubrr, "0", "0.0", true}, ToText(row.baud).c_str());
        ExpectSetting(check.u2x, {row.ubrrU2x, "0", "0.0", true}, ToText(row.baud).c_str());
        EXPECT_EQ(check.normal.actual->baud, (Fixed4{row.baud * Fixed4::kScale}));
    }
    // Above it, 230400 is what UBRR 0 and 1 give.
    ExpectSetting(CheckBaudRate(3686400, 250000).normal, {0, "-7,84", "-7.8", false}, "250000");
    ExpectSetting(CheckBaudRate(3686400, 500000).u2x, {0, "-7,84", "-7.8", false}, "500000");
}

// BASCOM-AVR 2.0.7.3 reports the error of `$baud` at normal speed, without
// its sign, to two decimals: "BAUD error : 6.99%" for an ATmega32 at 1 MHz
// and 9600 Baud, "0.16%" at 8 MHz.
TEST(CheckBaudRate, AgreesWithBascomsCompileReport) {
    struct Report {
        std::int32_t crystalHz;
        std::int32_t baud;
        std::int32_t ubrr;
        const char* reported;
    };
    const Report reports[] = {
        {1000000, 9600, 6, "6.99"},
        {8000000, 9600, 51, "0.16"},
    };
    for (const Report& r : reports) {
        const BaudSetting normal = CheckBaudRate(r.crystalHz, r.baud).normal;
        ASSERT_TRUE(normal.actual) << r.crystalHz;
        EXPECT_EQ(normal.ubrr, r.ubrr) << r.crystalHz;
        const Fixed4 magnitude{normal.actual->errorPercent.count < 0
                                   ? -normal.actual->errorPercent.count
                                   : normal.actual->errorPercent.count};
        EXPECT_EQ(Printed(magnitude, 2), r.reported) << r.crystalHz;
    }
}

// UBRR holds 0 to 4095; the rounding of an exact half decides at both ends.
TEST(CheckBaudRate, CanSetOnlyAUbrrFrom0To4095) {
    struct RangeCase {
        const char* name;
        std::int32_t crystalHz;
        std::int32_t baud;
        BaudSpeed speed;
        std::int32_t ubrr;
        const char* error;  // null: not possible
    };
    using enum BaudSpeed;
    const RangeCase cases[] = {
        {"1 MHz is far too slow for 1 MBaud", 1000000, 1000000, Normal, -1, nullptr},
        {"with U2X as well", 1000000, 1000000, Double, -1, nullptr},
        // 8000000 ÷ (16 × 1000000) is 0,5: up to UBRR 0, half the rate.
        {"a half at the low end goes up", 8000000, 1000000, Normal, 0, "-50"},
        {"8 MHz gives 1 MBaud with U2X", 8000000, 1000000, Double, 0, "0"},
        // 384000 ÷ (16 × 9600) is 2,5: 3 is nearer in rate than 2 would be (+25 %).
        {"a half between two UBRR goes up", 384000, 9600, Normal, 2, "-16,667"},
        {"20 MHz sets 1200 Baud", 20000000, 1200, Normal, 1041, "-0,032"},
        {"and with U2X", 20000000, 1200, Double, 2082, "+0,016"},
        {"the top UBRR", 78643200, 1200, Normal, 4095, "0"},
        {"just below the half above it", 78652799, 1200, Normal, 4095, "+0,012"},
        // 4096,5 would round to the even 4096, UBRR 4095, if halves went to even.
        {"the half above it goes up, beyond the top", 78652800, 1200, Normal, 4096, nullptr},
        {"the top UBRR with U2X", 39321600, 1200, Double, 4095, "0"},
        {"beyond it with U2X", 39326400, 1200, Double, 4096, nullptr},
        {"100 MHz is too fast for 1200 Baud", 100000000, 1200, Normal, 5207, nullptr},
    };
    for (const RangeCase& c : cases) {
        const BaudRateCheck check = CheckBaudRate(c.crystalHz, c.baud);
        const BaudSetting& setting = c.speed == Normal ? check.normal : check.u2x;
        EXPECT_EQ(setting.ubrr, c.ubrr) << c.name;
        ASSERT_EQ(setting.actual.has_value(), c.error != nullptr) << c.name;
        if (setting.actual) {
            EXPECT_EQ(ToSignedText(setting.actual->errorPercent), c.error) << c.name;
        } else {
            EXPECT_FALSE(Works(setting)) << c.name;
        }
    }
}

// The limits hold their ends, and the exact error is compared with them:
// 1566721 Hz is 2,0000651 % off at 9600 Baud, shown as '+2' and outside.
TEST(CheckBaudRate, ComparesTheExactErrorWithTheLimitsWhichAreInside) {
    struct EdgeCase {
        std::int32_t crystalHz;
        BaudSpeed speed;
        const char* error;
        bool works;
    };
    using enum BaudSpeed;
    const EdgeCase cases[] = {
        // 9600 Baud with UBRR + 1 = 10: the exact crystal is 1536000 Hz.
        {1566720, Normal, "+2", true},
        {1566721, Normal, "+2", false},
        {1505280, Normal, "-2", true},
        {1505279, Normal, "-2", false},
        // With U2X and UBRR + 1 = 10: 768000 Hz.
        {779520, Double, "+1,5", true},
        {779521, Double, "+1,5", false},
        {756480, Double, "-1,5", true},
        {756479, Double, "-1,5", false},
        // The same crystal within the wider limit of normal speed.
        {779521, Normal, "+1,5", true},
    };
    for (const EdgeCase& c : cases) {
        const BaudRateCheck check = CheckBaudRate(c.crystalHz, 9600);
        const BaudSetting& setting = c.speed == Normal ? check.normal : check.u2x;
        ASSERT_TRUE(setting.actual) << c.crystalHz;
        EXPECT_EQ(ToSignedText(setting.actual->errorPercent), c.error) << c.crystalHz;
        EXPECT_EQ(Works(setting), c.works) << c.crystalHz;
    }
    EXPECT_EQ(BaudErrorLimit(BaudSpeed::Normal), kBaudErrorLimitNormal);
    EXPECT_EQ(BaudErrorLimit(BaudSpeed::Double), kBaudErrorLimitDouble);
    EXPECT_EQ(ToText(kBaudErrorLimitNormal), "2");
    EXPECT_EQ(ToText(kBaudErrorLimitDouble), "1,5");
}

TEST(CheckBaudRate, RefusesACrystalOrARateOfZeroOrBelow) {
    using enum CalcErrorKind;
    EXPECT_CALC_ERROR(CheckBaudRate(0, 9600), DivisionByZero);
    EXPECT_CALC_ERROR(CheckBaudRate(1000000, 0), DivisionByZero);
    EXPECT_CALC_ERROR(CheckBaudRate(-1000000, 9600), InvalidOperation);
    EXPECT_CALC_ERROR(CheckBaudRate(1000000, -9600), InvalidOperation);
    EXPECT_CALC_ERROR(NearestWorkingBaudRate(0, 9600), DivisionByZero);
    EXPECT_CALC_ERROR(NearestWorkingBaudRate(16000000, 0), DivisionByZero);
    EXPECT_CALC_ERROR(NearestWorkingBaudRate(16000000, -9600), InvalidOperation);
}

TEST(NearestWorkingBaudRate, NamesTheStandardRateNearestByFactor) {
    struct NearestCase {
        const char* name;
        std::int32_t crystalHz;
        std::int32_t baud;
        std::optional<std::int32_t> nearest;
        const char* error;  // of the nearest, at normal speed
    };
    const NearestCase cases[] = {
        {"1 MHz, 9600: nothing faster works", 1000000, 9600, 4800, "+0,16"},
        {"1 MHz, a rate it cannot set", 1000000, 1000000, 4800, "+0,16"},
        {"16 MHz, 115200: 76800 (÷ 1,5), not 230400 (× 2)", 16000000, 115200, 76800, "+0,16"},
        // 19200 and 38400 lie 9600 Baud away each; by factor 38400 is nearer.
        {"8 MHz, 28800: × 1,33 rather than ÷ 1,5", 8000000, 28800, 38400, "+0,16"},
        {"8 MHz, a rate between the standard ones", 8000000, 30000, 38400, "+0,16"},
        {"100 MHz, a rate too slow to set", 100000000, 1200, 2400, "+0,006"},
        {"a rate that works is its own nearest", 3686400, 9600, 9600, "0"},
        // 10 kHz reaches 625 Baud at most: 1200 is -47,9 % off.
        {"no standard rate works", 10000, 9600, std::nullopt, nullptr},
    };
    for (const NearestCase& c : cases) {
        const std::optional<BaudRateCheck> nearest = NearestWorkingBaudRate(c.crystalHz, c.baud);
        ASSERT_EQ(nearest.has_value(), c.nearest.has_value()) << c.name;
        if (!nearest) {
            continue;
        }
        EXPECT_EQ(nearest->baud, *c.nearest) << c.name;
        EXPECT_EQ(*nearest, CheckBaudRate(c.crystalHz, *c.nearest)) << c.name;
        EXPECT_EQ(ToSignedText(nearest->normal.actual->errorPercent), c.error) << c.name;
    }
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/resistor_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/e_series.h"
#include "core/number_text.h"
#include "expect_calc_error.h"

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

struct ResistanceCase {
    const char* text;
    double ohms;
};

TEST(ToResistance, ReadsMultipliersAndResistorCodes) {
    const ResistanceCase cases[] = {
        // A multiplier after the number, as WiderstandText writes it.
        {"10k", 10000.0},
        {"4,7k", 4700.0},
        {"4,7K", 4700.0},
        {"9,1k", 9100.0},
        {"4,07k", 4070.0},
        {"0,5k", 500.0},
        {"1M", 1000000.0},
        {"1,5M", 1500000.0},
        {"0k", 0.0},
        // The letter in place of the decimal comma (IEC 60062).
        {"4k7", 4700.0},
        {"4K7", 4700.0},
        {"1K0", 1000.0},
        {"2R2", 2.2},
        {"0R47", 0.47},
        {"47R", 47.0},
        {"100R", 100.0},
        {"1M5", 1500000.0},
        {"2M21", 2210000.0},
        {"10k5", 10500.0},
        {"04k70", 4700.0},
        // Blanks around the text, as around a number.
        {" 4k7\t", 4700.0},
        {"  2,2k ", 2200.0},
        // The nearest double of the decimal value, as ToNumber reads it in ohms.
        {"0R1", 0.1},
        {"1,000001k", 1000.001},
    };
    for (const ResistanceCase& c : cases) {
        EXPECT_EQ(ToResistance(c.text), c.ohms) << c.text;
    }
}

TEST(ToResistance, RefusesOtherTextsAsNoNumber) {
    const char* const cases[] = {
        "k",     "k7",    "R47", "M1",     "4k7k", "4kk",  "4k7,5", "4,7k7", "4.7.k",
        "4,7,k", "4,k",   ",7k", "4,7R",   "-4k7", "+4k7", "-4,7k", "4-k7",  "4 k7",
        "4k 7",  "4 k",   "4kΩ", "4,7 kΩ", "4m7",  "4r7",  "4G7",   "1E3k",  "4k7E3",
        "4e3k",  "0x4k7", "",    "   ",    "abc",  "1k,",  "k,5",   "4Ω7",   "4,7KK",
    };
    for (const char* text : cases) {
        EXPECT_CALC_ERROR(ToResistance(text), CalcErrorKind::TypeMismatch);
    }
}

TEST(ToResistance, RaisesOverflowBeyondTheRangeOfADouble) {
    EXPECT_CALC_ERROR(ToResistance("1" + std::string(306, '0') + "k"), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(ToResistance("1" + std::string(303, '0') + "M5"), CalcErrorKind::Overflow);
    EXPECT_EQ(ToResistance("1" + std::string(305, '0') + "k"), 1E308);
}

// What Brisko writes in a resistor column reads back as the resistor.
TEST(ToResistance, ReadsBackWhatWiderstandTextWrites) {
    for (const ESeries series : kAllESeries) {
        for (const Milliohm value : ESeriesValues(series)) {
            const std::string text = WiderstandText(value);
            EXPECT_EQ(ToResistance(text), ToOhm(value)) << text;
        }
    }
}

// How a reader ends: with the bits of its value, or with a kind.
struct Reading {
    std::optional<std::uint64_t> bits;
    std::optional<CalcErrorKind> kind;
    friend bool operator==(const Reading&, const Reading&) = default;
};

template <typename Reader>
Reading Read(Reader reader, const std::string& text) {
    try {
        return {std::bit_cast<std::uint64_t>(reader(text)), std::nullopt};
    } catch (const CalcError& error) {
        return {std::nullopt, error.kind()};
    }
}

// Every text that ToNumber reads, or finds too large, reads the same; and
// only a text with one of the code's letters gains a meaning. The texts are
// drawn from the characters of both readers, short enough that many are
// numbers.
TEST(ToResistance, ReadsEveryNumberAsToNumberDoes) {
    constexpr std::string_view kCharacters = "0123456789012345678901234,,..+- \tEeRkKM";
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> length(1, 8);
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    int numbers = 0;
    int codes = 0;
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += kCharacters[pick(random)];
        }
        const Reading number = Read(ToNumber, text);
        const Reading resistance = Read(ToResistance, text);
        if (number.kind != CalcErrorKind::TypeMismatch) {
            ++numbers;
            ASSERT_EQ(resistance, number) << '"' << text << '"';
        } else if (resistance.kind != CalcErrorKind::TypeMismatch) {
            ++codes;
            ASSERT_NE(text.find_first_of("RkKM"), std::string::npos) << '"' << text << '"';
        }
    }
    // The sample holds both kinds of text in numbers.
    EXPECT_GT(numbers, 10'000);
    EXPECT_GT(codes, 1'000);
}

}  // namespace
}  // namespace brisko

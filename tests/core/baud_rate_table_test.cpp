// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_rate_table.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/baud_messages.h"
#include "core/calc_error.h"
#include "core/timer_messages.h"

namespace brisko {
namespace {

using Texts = std::array<std::string, kBaudRateColumns.size()>;

const std::string kOutside = "passt nicht: Grenze ±2 %";
const std::string kOutsideU2x = "passt nicht: Grenze ±1,5 %";
const std::string kTooFast = "nicht möglich: UBRR wäre -1, mindestens 0";

// The table for 1 MHz, whose 9600 Baud is 7 % off: what the window and
// brisko-cli show, cell for cell.
TEST(StandardBaudRateRows, ShowEveryStandardRateAtBothSpeeds) {
    const Texts expected[] = {
        {"1200", "51", "1201,923", "+0,16", "passt", "103", "1201,923", "+0,16", "passt"},
        {"2400", "25", "2403,846", "+0,16", "passt", "51", "2403,846", "+0,16", "passt"},
        {"4800", "12", "4807,692", "+0,16", "passt", "25", "4807,692", "+0,16", "passt"},
        {"9600", "6", "8928,571", "-6,994", kOutside, "12", "9615,385", "+0,16", "passt"},
        {"14400", "3", "15625", "+8,507", kOutside, "8", "13888,889", "-3,549", kOutsideU2x},
        {"19200", "2", "20833,333", "+8,507", kOutside, "6", "17857,143", "-6,994", kOutsideU2x},
        {"28800", "1", "31250", "+8,507", kOutside, "3", "31250", "+8,507", kOutsideU2x},
        {"38400", "1", "31250", "-18,62", kOutside, "2", "41666,667", "+8,507", kOutsideU2x},
        {"57600", "0", "62500", "+8,507", kOutside, "1", "62500", "+8,507", kOutsideU2x},
        {"76800", "0", "62500", "-18,62", kOutside, "1", "62500", "-18,62", kOutsideU2x},
        {"115200", "0", "62500", "-45,746", kOutside, "0", "125000", "+8,507", kOutsideU2x},
        {"230400", "-", "-", "-", kTooFast, "0", "125000", "-45,746", kOutsideU2x},
        {"250000", "-", "-", "-", kTooFast, "0", "125000", "-50", kOutsideU2x},
        {"500000", "-", "-", "-", kTooFast, "-", "-", "-", kTooFast},
        {"1000000", "-", "-", "-", kTooFast, "-", "-", "-", kTooFast},
    };
    const std::vector<BaudRateRow> rows = StandardBaudRateRows(1000000);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].texts, expected[i]) << "row " << i;
        EXPECT_EQ(rows[i].check.baud, kStandardBaudRates[i]);
        // What the marks follow: the verdict's word at each speed.
        EXPECT_EQ(Works(rows[i].check.normal), expected[i][kBaudColumnBewertung] == "passt");
        EXPECT_EQ(Works(rows[i].check.u2x), expected[i][kBaudColumnBewertungU2x] == "passt");
    }
}

TEST(BaudRateRowFor, SaysWhyARateTooSlowForTheCrystalCannotBeSet) {
    EXPECT_EQ(BaudRateRowFor(100000000, 1200).texts,
              (Texts{"1200", "-", "-", "-", "nicht möglich: UBRR wäre 5207, höchstens 4095", "-",
                     "-", "-", "nicht möglich: UBRR wäre 10416, höchstens 4095"}));
}

TEST(ReadBaudRate, TakesAWholeRateAboveZero) {
    struct ReadCase {
        const char* text;
        std::optional<std::int32_t> baud;   // none: refused or an error
        std::optional<CalcErrorKind> kind;  // the error, if any
    };
    using enum CalcErrorKind;
    const ReadCase cases[] = {
        {"9600", 9600, std::nullopt},
        {" 115200 ", 115200, std::nullopt},
        {"19.200", 19200, std::nullopt},  // "." groups digits, as in every number read
        {"9600,0", 9600, std::nullopt},
        {"1", 1, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        {"0", std::nullopt, std::nullopt},
        {"-9600", std::nullopt, std::nullopt},
        {"9600,5", std::nullopt, std::nullopt},
        {"0,5", std::nullopt, std::nullopt},
        {"x", std::nullopt, TypeMismatch},
        {"", std::nullopt, TypeMismatch},
        {"2147483648", std::nullopt, Overflow},
        {"1E10", std::nullopt, Overflow},
    };
    for (const ReadCase& c : cases) {
        try {
            const auto read = ReadBaudRate(c.text);
            EXPECT_FALSE(c.kind) << c.text;
            if (c.baud) {
                ASSERT_TRUE(std::holds_alternative<std::int32_t>(read)) << c.text;
                EXPECT_EQ(std::get<std::int32_t>(read), *c.baud) << c.text;
            } else {
                ASSERT_TRUE(std::holds_alternative<BaudMessage>(read)) << c.text;
                EXPECT_EQ(std::get<BaudMessage>(read).text, NotPositiveBaudMessage()) << c.text;
            }
        } catch (const CalcError& error) {
            ASSERT_TRUE(c.kind) << c.text << ": " << KindName(error.kind());
            EXPECT_EQ(KindName(error.kind()), KindName(*c.kind)) << c.text;
        }
    }
}

// A table ends with its rows, with a refusal or with an error: the crystal
// is read first, as the timer press reads it, then the rate.
TEST(ListBaudRates, ReadsTheCrystalAsThePressDoesThenTheRate) {
    struct ListCase {
        const char* name;
        const char* quarz;
        std::optional<std::string_view> baud;
        std::variant<BaudTable, BaudMessage, CalcErrorKind> expected;
    };
    using enum CalcErrorKind;
    const auto table = [](double mhz, std::int32_t hz, std::vector<BaudRateRow> rows) {
        return BaudTable{.crystal = {.crystalMHz = mhz, .crystalHz = hz}, .rows = std::move(rows)};
    };
    const ListCase cases[] = {
        {"a crystal typed with a point", "3.6864", std::nullopt,
         table(3.6864, 3686400, StandardBaudRateRows(3686400))},
        // `$crystal` names whole hertz, and BASCOM-AVR works out UBRR from it.
        {"a crystal finer than a hertz", " 16,0000004 ", std::nullopt,
         table(16.0000004, 16000000, StandardBaudRateRows(16000000))},
        {"one rate", "7,3728", "250000", table(7.3728, 7372800, {BaudRateRowFor(7372800, 250000)})},
        {"one rate with a grouping point", "8", "19.200",
         table(8, 8000000, {BaudRateRowFor(8000000, 19200)})},
        {"a crystal no number", "x", std::nullopt, TypeMismatch},
        {"the crystal before the rate", "x", "0", TypeMismatch},
        {"a crystal below zero", "-1", "x", BaudMessage{NegativeCrystalMessage()}},
        {"a crystal of 0 Hz", "0,0000004", std::nullopt,
         BaudMessage{CrystalRoundsToZeroHzMessage()}},
        {"a crystal too large", "2147,4836475", std::nullopt, Overflow},
        // As the timer press: its search divides by the crystal.
        {"a crystal of 0", "0", std::nullopt, DivisionByZero},
        {"a rate no number", "16", "x", TypeMismatch},
        {"a rate of 0", "16", "0", BaudMessage{NotPositiveBaudMessage()}},
        {"a rate in parts", "16", "9600,5", BaudMessage{NotPositiveBaudMessage()}},
        {"a rate too large", "16", "3000000000", Overflow},
    };
    for (const ListCase& c : cases) {
        const BaudTableOutcome outcome = ListBaudRates(c.quarz, c.baud);
        ASSERT_EQ(outcome.index(), c.expected.index()) << c.name;
        if (const auto* expected = std::get_if<BaudTable>(&c.expected)) {
            const BaudTable& got = std::get<BaudTable>(outcome);
            EXPECT_EQ(got.crystal.crystalMHz, expected->crystal.crystalMHz) << c.name;
            EXPECT_EQ(got.crystal.crystalHz, expected->crystal.crystalHz) << c.name;
            EXPECT_EQ(got.rows, expected->rows) << c.name;
        } else if (const auto* message = std::get_if<BaudMessage>(&c.expected)) {
            EXPECT_EQ(std::get<BaudMessage>(outcome).text, message->text) << c.name;
        } else {
            EXPECT_EQ(KindName(std::get<CalcErrorKind>(outcome)),
                      KindName(std::get<CalcErrorKind>(c.expected)))
                << c.name;
        }
    }
}

}  // namespace
}  // namespace brisko

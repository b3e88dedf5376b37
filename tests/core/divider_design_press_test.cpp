// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_design_press.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/divider_messages.h"

namespace brisko {
namespace {

// What a result is, for a failure's report.
std::string Describe(const DividerDesignResult& result) {
    // The alternatives are tried in turn, and get_if gives null for one that the result does not
    // hold. For rows just their number is reported, so this text tells outcomes apart but says
    // nothing about the pairs.
    if (const auto* rows = std::get_if<std::vector<DividerDesignRow>>(&result)) {
        return std::to_string(rows->size()) + " rows";
    }
    // The prefix keeps a message apart from an error kind of the same wording, since the refusal
    // test compares nothing but these texts.
    if (const auto* meldung = std::get_if<DividerDesignMessage>(&result)) {
        return "message: " + meldung->text;
    }
    // std::get throws when the variant holds something else, so this line must stay behind the two
    // checks above.
    return "error: " + std::string(KindName(std::get<CalcErrorKind>(result)));
}

// Wraps a text in the message type, so that a table row can give it as a DividerDesignResult next
// to rows that give a bare CalcErrorKind.
DividerDesignMessage Meldung(std::string text) {
    return {std::move(text)};
}

// Bad numbers end the reading at the field in error, in the fields' order;
// the refusals follow in theirs.
TEST(RunDividerDesign, RefusesWithAMessageOrTheErrorKind) {
    using enum CalcErrorKind;
    struct Case {
        const char* name;
        // A shorter brace list leaves the later fields at the defaults of DividerDesignInput:
        // {"5", "0"} sets the two voltages and no series or range.
        DividerDesignInput input;
        DividerDesignResult expected;
    };
    // Several inputs hold two faults, to pin which check comes first. With "3,3V" and "E7" the
    // voltage wins, so the result is TypeMismatch and not the series message; with 7 V wanted from
    // 5 V and a reversed range, the voltage message wins. Changing the order of the checks breaks
    // these rows even if each check still works alone.
    const Case cases[] = {
        {"input voltage no number", {"abc", "3,3"}, TypeMismatch},
        {"empty input voltage", {"", "3,3"}, TypeMismatch},
        {"input voltage beyond a double", {"1E400", "1"}, Overflow},
        {"wanted voltage read before the series", {"5", "3,3V", "E7"}, TypeMismatch},
        {"unknown series, named as typed", {"5", "3,3", "E7"}, Meldung(UnknownSeriesMessage("E7"))},
        {"empty series", {"5", "3,3", ""}, Meldung(UnknownSeriesMessage(""))},
        {"series read before the range",
         {"5", "3,3", "E5", "x", "y"},
         Meldung(UnknownSeriesMessage("E5"))},
        {"range in kilovolts is no number", {"5", "3,3", "E24", "1kV", "100k"}, TypeMismatch},
        {"range with a signed code", {"5", "3,3", "E24", "1k", "-100k"}, TypeMismatch},
        {"empty largest total", {"5", "3,3", "E24", "1000", ""}, TypeMismatch},
        {"wanted 0", {"5", "0"}, Meldung(WantedVoltageOutsideMessage())},
        {"wanted -0", {"5", "-0"}, Meldung(WantedVoltageOutsideMessage())},
        {"wanted the input voltage", {"5", "5"}, Meldung(WantedVoltageOutsideMessage())},
        {"wanted above the input voltage", {"5", "5,001"}, Meldung(WantedVoltageOutsideMessage())},
        {"wanted below 0", {"5", "-1"}, Meldung(WantedVoltageOutsideMessage())},
        {"no input voltage", {"0", "0"}, Meldung(WantedVoltageOutsideMessage())},
        {"negative input, positive wanted", {"-12", "5"}, Meldung(WantedVoltageOutsideMessage())},
        {"negative input, wanted the input",
         {"-12", "-12"},
         Meldung(WantedVoltageOutsideMessage())},
        {"wanted voltage before the range",
         {"5", "7", "E24", "100000", "1000"},
         Meldung(WantedVoltageOutsideMessage())},
        {"range reversed", {"5", "3,3", "E24", "100000", "1000"}, Meldung(RangeReversedMessage())},
        {"no pair between two totals",
         {"5", "3,3", "E24", "20,5", "20,9"},
         Meldung(NoPairInRangeMessage(ESeries::E24, 20.5, 20.9))},
        {"no pair of one total",
         {"5", "3,3", "E6", "21", "21"},
         Meldung(NoPairInRangeMessage(ESeries::E6, 21, 21))},
        {"search beyond a double", {"1E305", "5E304"}, Overflow},
        {"a row's voltage beyond a Fixed4", {"1E16", "5E15"}, Overflow},
    };
    // Both sides go through Describe, so a failure prints readable texts instead of a variant.
    // EXPECT lets the remaining cases run after a mismatch.
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(RunDividerDesign(c.input)), Describe(c.expected)) << c.name;
    }
}

// Each input is given twice, as typed texts and as the numbers they should be read as. The texts
// go through RunDividerDesign and the numbers straight to FindDividerPairs; equal pairs in equal
// order show that the reading passed on the right values.
TEST(RunDividerDesign, ShowsTheBestPairsWithTheirTexts) {
    struct Case {
        const char* name;
        DividerDesignInput input;
        // The search that the texts stand for.
        double uEin;
        double uZiel;
        ESeries series;
        // In ohms, while the pairs hold milliohms: the range {1000, 100000} admits the pair
        // 4'700'000 and 9'100'000, whose total is 13800 Ω.
        GesamtBereich range;
        // rOben, rUnten, uAus, abweichungMv, abweichungProzent, strom
        std::vector<std::string> firstRow;
    };
    // The first case by hand: 5 × 9100 / 13800 is 3,2971 V, which is 2,899 mV or 0,088 % below 3,3
    // V, and 5 V / 13800 Ω is 0,362 mA. An empty firstRow means that the case compares the pairs
    // and leaves the texts out.
    const Case cases[] = {
        {"5 V to 3,3 V with the defaults",
         {"5", "3,3"},
         5,
         3.3,
         ESeries::E24,
         {1000, 100000},
         {"4,7k", "9,1k", "3,297", "-2,899", "-0,088", "0,362"}},
        {"12 V to 5 V from E96, exactly",
         {"12", "5", "E96"},
         12,
         5,
         ESeries::E96,
         {1000, 100000},
         {"51,1k", "36,5k", "5", "0", "0", "0,137"}},
        // The percentage is of the wanted voltage's magnitude: too low by
        // 32 mV is -0,645 % here too.
        {"-12 V to -5 V",
         {"-12", "-5"},
         -12,
         -5,
         ESeries::E24,
         {1000, 100000},
         {"18k", "13k", "-5,032", "-32,258", "-0,645", "-0,387"}},
        // A decimal point acts as comma, as in the divider window's fields.
        {"points and a series in small letters",
         {" 12 ", "3.3", " e96 ", "1.000", "50000,5"},
         12,
         3.3,
         ESeries::E96,
         {1, 50000.5},
         {}},
        // The range's ends are resistances, written as the rows write them
        // or as parts are marked.
        {"range in kilohms",
         {"5", "3,3", "E12", "2.2k", "4k7"},
         5,
         3.3,
         ESeries::E12,
         {2200, 4700},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result must stay alive for the whole pass, because rows points into it.
        const DividerDesignResult result = RunDividerDesign(c.input);
        const auto* rows = std::get_if<std::vector<DividerDesignRow>>(&result);
        // ASSERT and not EXPECT, since rows is dereferenced below. It leaves the whole test, so
        // later cases do not run after this failure.
        ASSERT_NE(rows, nullptr) << Describe(result);
        const std::vector<DividerPair> paare = FindDividerPairs(c.uEin, c.uZiel, c.series, c.range);
        // Equal sizes are required before the loop, which indexes rows by the length of paare.
        ASSERT_EQ(rows->size(), paare.size());
        for (std::size_t i = 0; i < paare.size(); ++i) {
            EXPECT_EQ((*rows)[i].paar, paare[i]) << "row " << i;
        }
        if (!c.firstRow.empty()) {
            const DividerDesignRow& first = rows->front();
            // The extra parentheses are needed: the preprocessor does not treat braces as grouping
            // and would split the list at its commas into several macro arguments.
            EXPECT_EQ(
                (std::vector<std::string>{first.rOben, first.rUnten, first.uAus, first.abweichungMv,
                                          first.abweichungProzent, first.strom}),
                c.firstRow);
        }
    }
}

// The fields in the divider window's own number form, whatever the size of
// the resistors; the voltage as typed, for the press to read.
TEST(DividerDesignFields, WritesPlainOhmsForTheDividerWindow) {
    struct Case {
        const char* name;
        // Resistances in milliohms: 10'200 is 10,2 Ω and 9'760'000'000 is 9760000 Ω. The pair's
        // voltage shows up nowhere in the expected fields.
        DividerPair paar;
        std::string uEingang;
        // The pair fills the first two rows, R_oben before R_unten; the other rows must read "0"
        // so that they add nothing to the total.
        std::array<std::string, kAnzahlWiderstaende> r;
    };
    const Case cases[] = {
        {"kilohms", {4'700'000, 9'100'000, 3.297}, "5", {"4700", "9100", "0", "0", "0", "0"}},
        {"ohms with a decimal and megohms",
         {10'200, 9'760'000'000, 5},
         "4.5",
         {"10,2", "9760000", "0", "0", "0", "0"}},
        {"the smallest of a series",
         {10'000, 10'000, 0.5},
         " 1 ",
         {"10", "10", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DividerPressInput felder = DividerDesignFields(c.paar, c.uEingang);
        EXPECT_EQ(felder.r, c.r);
        // The voltage keeps its blanks and its decimal point (" 1 ", "4.5"), whereas the resistor
        // texts are written with a comma.
        EXPECT_EQ(felder.u, c.uEingang);
    }
}

// The press over the chosen fields shows the row's voltage at U1 and its
// current.
TEST(DividerDesignFields, PressShowsTheChosenRow) {
    const DividerDesignResult result = RunDividerDesign({"5", "3,3"});
    const auto* rows = std::get_if<std::vector<DividerDesignRow>>(&result);
    ASSERT_NE(rows, nullptr) << Describe(result);
    // Goes over every row found, not just the best one, because the user may choose any of them.
    for (const DividerDesignRow& row : *rows) {
        SCOPED_TRACE(row.rOben + " " + row.rUnten);
        // The voltage must be the one the design was run with, or the two calculations would not
        // describe the same divider.
        const DividerPressResult press = RunDividerPress(DividerDesignFields(row.paar, "5"));
        const auto* figures = std::get_if<DividerFigures>(&press.outcome);
        ASSERT_NE(figures, nullptr);
        // Design and press must round alike, as the texts are compared: for 4,7k over 9,1k both
        // have to say "3,297" here and "0,362" for the current.
        EXPECT_EQ(figures->uR[0], row.uAus);
        EXPECT_EQ(figures->iGesamt, row.strom);
        // Below the second resistor there are just rows of 0 Ω, so U2 lies at ground.
        EXPECT_EQ(figures->uR[1], "0");
    }
}

}  // namespace
}  // namespace brisko

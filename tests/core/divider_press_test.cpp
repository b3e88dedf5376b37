// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_press.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/divider_messages.h"

namespace brisko {

// Lets failures name the field as DividerInputField does.
void PrintTo(DividerInputField field, std::ostream* os) {
    if (field == DividerInputField::U) {
        *os << "U";
    } else {
        *os << "R" << static_cast<int>(field) + 1;
    }
}

namespace {

using Texts = std::vector<std::string>;

std::string Kind(const CalcErrorKind* kind) {
    return kind ? std::string(KindName(*kind)) : "no error";
}

std::string Kind(const std::optional<CalcErrorKind>& kind) {
    return Kind(kind ? &*kind : nullptr);
}

std::optional<std::string> Text(const std::string* text) {
    return text ? std::optional(*text) : std::nullopt;
}

// What a press leaves for the window to show: the fields it wrote, the result
// labels it wrote, and how it ended.
struct PressCase {
    const char* name;
    DividerPressInput input;
    Texts rAfter;
    std::optional<std::string> uAfter;
    std::optional<std::string> rGesamt;
    std::optional<std::string> iGesamt;
    Texts uR;
    std::optional<CalcErrorKind> kind;
    std::optional<std::string> message;
    // The field the user is sent back to, whose text is no number.
    std::optional<DividerInputField> refused = std::nullopt;
};

void ExpectPress(const PressCase& c) {
    SCOPED_TRACE(c.name);
    const DividerPressResult result = RunDividerPress(c.input);
    EXPECT_EQ(result.r, c.rAfter);
    EXPECT_EQ(result.u, c.uAfter);
    EXPECT_EQ(Text(result.rGesamt()), c.rGesamt);
    EXPECT_EQ(Text(result.iGesamt()), c.iGesamt);
    EXPECT_EQ(Texts(result.uR().begin(), result.uR().end()), c.uR);
    EXPECT_EQ(Kind(result.error()), Kind(c.kind));
    EXPECT_EQ(Text(result.message()), c.message);
    EXPECT_EQ(result.refused, c.refused);
}

const Texts kZeros{"0", "0", "0", "0", "0", "0"};
const Texts kThousands{"1000", "1000", "1000", "1000", "1000", "1000"};

// Each failure ends the press at its step: the rows up to the failing one are
// normalised, the later ones untouched, and only the labels of the steps
// before are written.
TEST(RunDividerPress, EndsAtTheFailingStepWithWhatItWroteBefore) {
    using enum CalcErrorKind;
    using enum DividerInputField;
    const PressCase cases[] = {
        // Reading row k: rows 1 to k normalised, no label.
        {"no number in the third row",
         {{"2.5", "", "a.bc", "1.5", "", "7"}, "1.5"},
         {"2,5", "0", "a,bc"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         TypeMismatch,
         std::nullopt,
         R3},
        {"blanks in the first row are no number",
         {{"   ", "4.7", "", "", "", ""}, "12"},
         {"   "},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         TypeMismatch,
         std::nullopt,
         R1},
        {"a resistor code with two letters in the last row",
         {{"1", "", "1.5", "1", "1", "1k5k"}, "12"},
         {"1", "0", "1,5", "1", "1", "1k5k"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         TypeMismatch,
         std::nullopt,
         R6},
        {"a resistor beyond a double in the second row",
         {{"1", "1E400", "", "", "", ""}, "12"},
         {"1", "1E400"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         Overflow,
         std::nullopt,
         R2},
        // Adding row k.
        {"total too large at the second row",
         {{"1E308", "1.7E308", "2.5", "", "", ""}, "12"},
         {"1E308", "1,7E308"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         Overflow,
         std::nullopt,
         std::nullopt},
        // Reading the voltage: all rows normalised, the total shown.
        {"empty voltage with a total",
         {{"1000", "1.000", "", "0", "0", "0"}, ""},
         {"1000", "1,000", "0", "0", "0", "0"},
         "",
         "1001",
         std::nullopt,
         {},
         TypeMismatch,
         std::nullopt,
         U},
        {"voltage no number, normalised first",
         {{"1000", "1000", "0", "0", "0", "0"}, "a.bc"},
         {"1000", "1000", "0", "0", "0", "0"},
         "a,bc",
         "2000",
         std::nullopt,
         {},
         TypeMismatch,
         std::nullopt,
         U},
        {"voltage beyond a double",
         {{"1000", "0", "0", "0", "0", "0"}, "1E400"},
         {"1000", "0", "0", "0", "0", "0"},
         "1E400",
         "1000",
         std::nullopt,
         {},
         Overflow,
         std::nullopt,
         U},
        // The current, and the current in milliamperes.
        {"current beyond a double",
         {{"1E-10", "", "", "", "", ""}, "1E300"},
         {"1E-10", "0", "0", "0", "0", "0"},
         "1E300",
         "1E-10",
         std::nullopt,
         {},
         Overflow,
         std::nullopt,
         std::nullopt},
        {"tiny total: the milliamperes overflow",
         {{"0,1", "0,2", "-0,3", "0", "0", "0"}, "12"},
         {"0,1", "0,2", "-0,3", "0", "0", "0"},
         "12",
         "5,55111512312578E-17",
         std::nullopt,
         {},
         Overflow,
         std::nullopt,
         std::nullopt},
        // Node voltage k: the current and U1 to Uk-1 shown.
        {"U1 out of range",
         {{"-1000000000", "1000000001", "0", "0", "0", "0"}, "1000000"},
         {"-1000000000", "1000000001", "0", "0", "0", "0"},
         "1000000",
         "1",
         "1000000000",
         {},
         Overflow,
         std::nullopt,
         std::nullopt},
        {"U2 out of range",
         {{"1", "-1000000", "1000000", "0", "0", "0"}, "1000000"},
         {"1", "-1000000", "1000000", "0", "0", "0"},
         "1000000",
         "1",
         "1000000000",
         {"0"},
         Overflow,
         std::nullopt,
         std::nullopt},
    };
    for (const PressCase& c : cases) {
        ExpectPress(c);
    }
}

TEST(RunDividerPress, ShowsTheResultsOrTheShortCircuit) {
    const PressCase cases[] = {
        {"six times 1000 at 12",
         {{"1000", "1000", "1000", "1000", "1000", "1000"}, "12"},
         kThousands,
         "12",
         "6000",
         "2",
         {"10", "8", "6", "4", "2", "0"},
         std::nullopt,
         std::nullopt},
        {"470 to 22 at 5",
         {{"470", "330", "220", "100", "47", "22"}, "5"},
         {"470", "330", "220", "100", "47", "22"},
         "5",
         "1189",
         "4,205",
         {"3,024", "1,636", "0,711", "0,29", "0,093", "0"},
         std::nullopt,
         std::nullopt},
        {"4.7, 10 and empty rows at 5",
         {{"4.7", "10", "", "", "", ""}, "5"},
         {"4,7", "10", "0", "0", "0", "0"},
         "5",
         "14,7",
         "340,136",
         {"3,401", "0", "0", "0", "0", "0"},
         std::nullopt,
         std::nullopt},
        {"negative resistor passes",
         {{"100", "-50", "0", "0", "0", "0"}, "10"},
         {"100", "-50", "0", "0", "0", "0"},
         "10",
         "50",
         "200",
         {"-10", "0", "0", "0", "0", "0"},
         std::nullopt,
         std::nullopt},
        {"4.5 V is 4,5 V",
         {{"1000", "1000", "1000", "1000", "1000", "1000"}, "4.5"},
         kThousands,
         "4,5",
         "6000",
         "0,75",
         {"3,75", "3", "2,25", "1,5", "0,75", "0"},
         std::nullopt,
         std::nullopt},
        // The resistor fields take what the design dialog writes ('4,7k')
        // and the codes printed on parts; the voltage is a plain number.
        {"4k7, 4.7k and 2R2 at 12",
         {{"4k7", "4.7k", "2R2", "", "", ""}, "12"},
         {"4k7", "4,7k", "2R2", "0", "0", "0"},
         "12",
         "9402,2",
         "1,276",
         {"6,001", "0,003", "0", "0", "0", "0"},
         std::nullopt,
         std::nullopt},
        {"blanks around numbers",
         {{" 1000 ", "1000", "0", "0", "0", "0"}, " 2 "},
         {" 1000 ", "1000", "0", "0", "0", "0"},
         " 2 ",
         "2000",
         "1",
         {"1", "0", "0", "0", "0", "0"},
         std::nullopt,
         std::nullopt},
        // A total of zero: the voltage is not read, not even when it is no number.
        {"all rows empty",
         {{"", "", "", "", "", ""}, "12"},
         kZeros,
         std::nullopt,
         "0",
         std::nullopt,
         {},
         std::nullopt,
         ShortCircuitMessage()},
        {"100 and -100, voltage empty",
         {{"100", "-100", "0", "0", "0", "0"}, ""},
         {"100", "-100", "0", "0", "0", "0"},
         std::nullopt,
         "0",
         std::nullopt,
         {},
         std::nullopt,
         ShortCircuitMessage()},
        {"all 0, voltage 4.5 stays",
         {{"0", "0", "0", "0", "0", "0"}, "4.5"},
         kZeros,
         std::nullopt,
         "0",
         std::nullopt,
         {},
         std::nullopt,
         ShortCircuitMessage()},
    };
    for (const PressCase& c : cases) {
        ExpectPress(c);
    }
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_program.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace brisko {
namespace {

// Splits at CR LF and checks that no other line end is in the text.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "text does not end with CR LF";
        if (end == std::string::npos) {
            break;
        }
        rows.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    for (const auto& row : rows) {
        EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << row;
    }
    return rows;
}

const TimerSetup kTimer1{1, 256, 16000000, 3036, false};

// Without the beeper, template row n > 45 is line n - 5 of the text.
TEST(makecode, WritesTheTemplateWithTheFiveValues) {
    const auto rows = Rows(makecode(kTimer1));
    ASSERT_EQ(rows.size(), 74u);
    const std::string rule = "'" + std::string(62, '#');
    EXPECT_EQ(rows[0], rule);
    EXPECT_EQ(rows[18], rule);
    EXPECT_EQ(rows[1], "' Timer Beispiel für das universelle Controllerboard");
    EXPECT_EQ(rows[6], "'");
    EXPECT_EQ(rows[13], "");
    EXPECT_EQ(rows[22], "'wenn mega 32, dann ändern in  $regfile = \"m32def.dat\"");
    EXPECT_EQ(rows[23], "$regfile = \"m16def.dat\"");
    EXPECT_EQ(rows[23].size(), 23u);
    EXPECT_EQ(rows[27], "$crystal = 16000000");
    EXPECT_EQ(rows[30], "$baud = 9600");
    EXPECT_EQ(rows[33], "Config Timer1 = Timer, Prescale = 256");
    EXPECT_EQ(rows[39], "");
    EXPECT_EQ(rows[40], "'Hier wird das Unterprogramm festgelegt, das");
    EXPECT_EQ(rows[42], "On Timer1 Timer_irq");
    EXPECT_EQ(rows[45], "Const Timervorgabe = 3036");
    EXPECT_EQ(rows[49], "Enable Timer1");
    EXPECT_EQ(rows[50], "Enable Interrupts");
    EXPECT_EQ(rows[61], "Timer_irq:");
    EXPECT_EQ(rows[62], "  Timer1 = Timervorgabe");
    EXPECT_EQ(rows[70], "   Toggle Led3");
    EXPECT_EQ(rows[71], "");
    EXPECT_EQ(rows[72], "   Return");
    EXPECT_EQ(rows[73], "");
}

TEST(makecode, TheFreelyWordedRowsAreSingleGermanCommentLines) {
    const auto rows = Rows(makecode(kTimer1));
    for (std::size_t row : {5u, 6u, 15u, 17u}) {
        const std::string& text = rows[row - 1];
        ASSERT_FALSE(text.empty()) << "row " << row;
        EXPECT_EQ(text.rfind("' ", 0), 0u) << text;
    }
    EXPECT_NE(rows[5].find("Kalmora"), std::string::npos);  // the Kalmora site
    EXPECT_NE(rows[14].find("Brisko"), std::string::npos);  // the program as author
    EXPECT_NE(rows[14].find("kalmora"), std::string::npos);
    EXPECT_NE(rows[16].find("kalmora"), std::string::npos);
    EXPECT_NE(rows[16].find("pellkit"), std::string::npos);  // and the site of row 5
    EXPECT_NE(rows[4].find("pellkit"), std::string::npos);
}

TEST(makecode, Timer0DiffersOnlyInTheFourTimerRows) {
    // With the beeper every template row is written, so line n is row n.
    TimerSetup timer1 = kTimer1;
    timer1.beeper = true;
    TimerSetup timer0 = timer1;
    timer0.timerNumber = 0;
    const auto one = Rows(makecode(timer1));
    const auto zero = Rows(makecode(timer0));
    ASSERT_EQ(one.size(), zero.size());
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i] != zero[i]) {
            differing.push_back(i + 1);
        }
    }
    EXPECT_EQ(differing, (std::vector<std::size_t>{34, 48, 55, 68}));
    EXPECT_EQ(zero[33], "Config Timer0 = Timer, Prescale = 256");
    EXPECT_EQ(zero[67], "  Timer0 = Timervorgabe");
}

TEST(makecode, TheBeeperAddsSevenRowsInTwoPlaces) {
    TimerSetup withBeeper = kTimer1;
    withBeeper.beeper = true;
    const std::string text = makecode(withBeeper);
    const auto rows = Rows(text);
    ASSERT_EQ(rows.size(), 81u);
    EXPECT_EQ(rows[39], "");
    EXPECT_EQ(rows[40], "'Hier definieren wir den Pellkit Piepser als Ausgang");
    EXPECT_EQ(rows[41], "Config Pind.7 = Output");
    EXPECT_EQ(rows[42], "'Hier geben wir der Definition einen schöneren Namen");
    EXPECT_EQ(rows[43], "Piepser Alias Portd.7");
    EXPECT_EQ(rows[44], "");
    EXPECT_EQ(rows[45], "'Hier wird das Unterprogramm festgelegt, das");
    EXPECT_EQ(rows[75], "   Toggle Led3");
    EXPECT_EQ(rows[76],
              "'Der Zustand des Piepsers wird umgekehrt, wodurch sich ein Ton in der halben "
              "Frequenz ergibt");
    EXPECT_EQ(rows[77], "   Toggle Piepser");
    EXPECT_EQ(rows[78], "");
    EXPECT_EQ(rows[79], "   Return");
    EXPECT_TRUE(text.ends_with("   Return\r\n\r\n"));

    // Without the seven beeper rows the listing is the plain one.
    std::vector<std::string> plain = rows;
    plain.erase(plain.begin() + 76, plain.begin() + 78);
    plain.erase(plain.begin() + 40, plain.begin() + 45);
    EXPECT_EQ(plain, Rows(makecode(kTimer1)));
}

TEST(makecode, WritesValuesInFullAndUnchecked) {
    const auto rows = Rows(makecode({7, -1, 18432000, 65535, false}));
    EXPECT_EQ(rows[27], "$crystal = 18432000");
    EXPECT_EQ(rows[33], "Config Timer7 = Timer, Prescale = -1");
    EXPECT_EQ(rows[45], "Const Timervorgabe = 65535");
    const auto extremes = Rows(makecode({255, -32768, -2147483647 - 1, 2147483647, false}));
    EXPECT_EQ(extremes[27], "$crystal = -2147483648");
    EXPECT_EQ(extremes[49], "Enable Timer255");  // row 55 of the template
    EXPECT_EQ(extremes[45], "Const Timervorgabe = 2147483647");
}

// The compare listing is the overflow listing with the timer's rows changed,
// for both timers, with and without the beeper; the row numbers are the
// template's, which without the beeper lose five from row 46 on.
TEST(makecode, TheCompareListingChangesOnlyTheTimersRows) {
    const struct {
        std::uint8_t timer;
        std::int16_t prescaler;
        std::int32_t compareValue;
        const char* config;
        const char* interrupt;  // the name after On, before "=", after Enable
    } timers[] = {
        {0, 64, 249, "Config Timer0 = Timer, Prescale = 64, Clear Timer = 1", "Compare0"},
        {1, 1, 15999,
         "Config Timer1 = Timer, Prescale = 1, Compare A = Disconnect, Clear Timer = 1",
         "Compare1a"},
    };
    for (const auto& t : timers) {
        for (const bool beeper : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "Timer" << int{t.timer} << (beeper ? ", beeper" : ""));
            const TimerSetup overflow{t.timer, t.prescaler, 16000000, 1234, beeper};
            TimerSetup compare = overflow;
            compare.mode = TimerMode::Compare;
            compare.compareValue = t.compareValue;
            const auto before = Rows(makecode(overflow));
            const auto after = Rows(makecode(compare));
            ASSERT_EQ(after.size(), beeper ? 81u : 74u);
            ASSERT_EQ(after.size(), before.size());

            const std::string name = t.interrupt;
            const std::vector<std::pair<std::size_t, std::string>> changed = {
                {33, "'Hier wird der Timer im Vergleichsmodus (CTC) und der Teiler festgelegt"},
                {34, t.config},
                {48, "On " + name + " Timer_irq"},
                {50,
                 "'Dieser Vergleichswert wurde berechnet um die genaue Intervallfrequenz zu "
                 "erreichen"},
                {51, "Const Vergleichswert = " + std::to_string(t.compareValue)},
                {52, name + " = Vergleichswert"},
                {55, "Enable " + name},
                {68, "  'Der Timer beginnt im Vergleichsmodus von selbst wieder bei 0"},
            };
            std::vector<std::pair<std::size_t, std::string>> differing;
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (after[i] != before[i]) {
                    const std::size_t row = i + 1 + (!beeper && i + 1 > 40 ? 5 : 0);
                    differing.emplace_back(row, after[i]);
                }
            }
            EXPECT_EQ(differing, changed);
        }
    }
}

// The program's baud rate stands in row 31 and nowhere else, in both modes;
// without one the row is the 9600 every listing has had.
TEST(makecode, TheBaudRateChangesOnlyItsRow) {
    EXPECT_EQ(TimerSetup{}.baud, 9600);
    for (const TimerMode mode : {TimerMode::Overflow, TimerMode::Compare}) {
        SCOPED_TRACE(mode == TimerMode::Compare ? "compare mode" : "overflow mode");
        TimerSetup standard = kTimer1;
        standard.mode = mode;
        TimerSetup faster = standard;
        faster.baud = 19200;
        const auto before = Rows(makecode(standard));
        const auto after = Rows(makecode(faster));
        ASSERT_EQ(after.size(), before.size());
        std::vector<std::pair<std::size_t, std::string>> differing;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                differing.emplace_back(i + 1, after[i]);
            }
        }
        EXPECT_EQ(differing,
                  (std::vector<std::pair<std::size_t, std::string>>{{31, "$baud = 19200"}}));
        EXPECT_EQ(before[30], "$baud = 9600");
    }
    TimerSetup widest = kTimer1;
    widest.baud = 2147483647;
    EXPECT_EQ(Rows(makecode(widest))[30], "$baud = 2147483647");
}

TEST(makecode, TheSameSetupGivesTheSameText) {
    EXPECT_EQ(makecode(kTimer1), makecode(kTimer1));
}

}  // namespace
}  // namespace brisko

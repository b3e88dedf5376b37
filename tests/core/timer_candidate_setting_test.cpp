// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_candidate_setting.h"

#include <gtest/gtest.h>

#include <ostream>

#include "timer_program.h"

namespace brisko {

void PrintTo(const TimerFigures& f, std::ostream* os);

namespace {

struct ChoiceCase {
    const char* name;
    TimerPressInput input;
    std::int16_t prescaler;
    TimerFigures figures;
    TimerSetup setup;  // what the program is generated from
    const char* fileName;
};

TEST(ChooseTimerCandidate, ShowsTheCandidateAsIfTheSearchHadChosenIt) {
    const ChoiceCase cases[] = {
        {"16 MHz, 1000/s, Timer1, prescaler 1: the search's own choice",
         {"16", "1000", 1},
         1,
         {"1", "1000", "1000", "49536"},
         {1, 1, 16000000, 49536, false},
         "timer1_16MHz_1000Hz.bas"},
        {"16 MHz, 1000/s, Timer1, prescaler 8",
         {"16", "1000", 1},
         8,
         {"8", "1000", "1000", "63536"},
         {1, 8, 16000000, 63536, false},
         "timer1_16MHz_1000Hz.bas"},
        {"16 MHz, 1000/s, Timer0, prescaler 1024, with the beeper",
         {"16", "1000", 0, true},
         1024,
         {"1024", "976,563", "1024", "240"},
         {0, 1024, 16000000, 240, true},
         "timer0_16MHz_1000Hz.bas"},
        {"3,6864 MHz typed with a point, 1000/s, Timer0, prescaler 256",
         {"3.6864", "1000", 0},
         256,
         {"256", "1028,571", "972,222222222222", "242"},
         {0, 256, 3686400, 242, false},
         "timer0_3.6864MHz_1000Hz.bas"},
        {"16 MHz, an empty count (1/s), Timer1, prescaler 1024",
         {"16", "", 1},
         1024,
         {"1024", "1", "1000000", "49911"},
         {1, 1024, 16000000, 49911, false},
         "timer1_16MHz_1Hz.bas"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = ChooseTimerCandidate(c.input, c.prescaler);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->figures, c.figures);
        EXPECT_EQ(choice->program.text, makecode(c.setup));
        EXPECT_EQ(choice->program.fileName, c.fileName);
    }
}

// What the search never chooses, the window does not show either.
TEST(ChooseTimerCandidate, RefusesWhatTheSearchCannotChoose) {
    const struct {
        const char* name;
        TimerPressInput input;
        std::int16_t prescaler;
    } cases[] = {
        {"the prescaler that ends the scan", {"16", "1000", 0}, 8},
        {"a prescaler skipped for zero ticks", {"16", "1000000", 0}, 1024},
        {"no prescaler of the table", {"16", "1000", 1}, 2},
        {"a candidate too far off", {"0,015625", "0,1518695137138171", 0}, 1024},
        {"an empty list", {"16", "1", 0}, 1024},
        {"a refused crystal", {"-16", "1000", 0}, 64},
        {"a count that is no number", {"16", "abc", 1}, 1},
        {"a count of zero", {"16", "0", 1}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ChooseTimerCandidate(c.input, c.prescaler).has_value()) << c.name;
    }
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_candidate_setting.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/timer_program.h"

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

// A row taken from the list shows as a press in its mode would: the compare
// mode's value and program, and in overflow mode the chip's line.
TEST(ChooseTimerCandidate, ShowsTheCandidateInTheInputsMode) {
    constexpr TimerMode kCompare = TimerMode::Compare;
    const ChoiceCase cases[] = {
        {"16 MHz, 1000/s, Timer1, compare mode, prescaler 8",
         {"16", "1000", 1, false, kCompare},
         8,
         {"8", "1000", "1000", "1999"},
         {1, 8, 16000000, 0, false, kCompare, 1999},
         "timer1_16MHz_1000Hz_ctc.bas"},
        {"16 MHz, 1000/s, Timer0, compare mode, prescaler 256, with the beeper",
         {"16", "1000", 0, true, kCompare},
         256,
         {"256", "1008,065", "992", "61"},
         {0, 256, 16000000, 0, true, kCompare, 61},
         "timer0_16MHz_1000Hz_ctc.bas"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = ChooseTimerCandidate(c.input, c.prescaler);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->figures, c.figures);
        EXPECT_EQ(choice->program.text, makecode(c.setup));
        EXPECT_EQ(choice->program.fileName, c.fileName);
        EXPECT_EQ(choice->chipNote, "");
        EXPECT_FALSE(choice->chip);
    }

    // Prescaler 8 of Timer1 loses 8 ticks wherever the main loop was: one rate.
    const auto overflow = ChooseTimerCandidate({"16", "1000", 1}, 8);
    ASSERT_TRUE(overflow.has_value());
    EXPECT_EQ(overflow->chipNote,
              "Am Chip erreicht dieses Programm etwa 996,016 Hz (-0,398 %): die Interruptroutine "
              "setzt die Timervorgabe erst 64 bis 66 Takte nach dem Überlauf. Genau wird es im "
              "Vergleichsmodus (CTC).");
    ASSERT_TRUE(overflow->chip);
    EXPECT_EQ(overflow->chip->shortest.lostTicks, 8);
    // Prescaler 1024 of Timer0 loses nothing.
    const auto exact = ChooseTimerCandidate({"16", "1000", 0}, 1024);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->chipNote, "");

    // What the press refuses in compare mode, the list does not offer: 16
    // clocks, and 124.
    EXPECT_FALSE(ChooseTimerCandidate({"16", "1000000", 0, false, kCompare}, 1).has_value());
    EXPECT_FALSE(ChooseTimerCandidate({"16", "129000", 0, false, kCompare}, 1).has_value());
    EXPECT_TRUE(ChooseTimerCandidate({"16", "128000", 0, false, kCompare}, 1).has_value());
    // An overflow setting that cannot keep up is shown, with its line.
    EXPECT_TRUE(ChooseTimerCandidate({"16", "1000000", 0}, 1).has_value());
}

// A row taken from the list keeps the window's baud rate: in the program,
// and in the line that says it does not work with the crystal.
TEST(ChooseTimerCandidate, KeepsTheProgramsBaudRate) {
    const auto faster =
        ChooseTimerCandidate({"16", "1000", 1, false, TimerMode::Overflow, 19200}, 8);
    ASSERT_TRUE(faster.has_value());
    EXPECT_EQ(faster->program.text,
              makecode({1, 8, 16000000, 63536, false, TimerMode::Overflow, 0, 19200}));
    EXPECT_EQ(faster->baudNote, "");

    const auto compare =
        ChooseTimerCandidate({"16", "1000", 0, false, TimerMode::Compare, 115200}, 256);
    ASSERT_TRUE(compare.has_value());
    EXPECT_EQ(compare->program.text,
              makecode({0, 256, 16000000, 0, false, TimerMode::Compare, 61, 115200}));
    EXPECT_EQ(compare->baudNote,
              "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht "
              "zuverlässig. 76800 Baud: +0,16 %.");

    // The default rate, 9600, on a crystal it does not suit.
    const auto slow = ChooseTimerCandidate({"1", "1000", 0}, 64);
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->baudNote,
              "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. "
              "4800 Baud: +0,16 %.");
    EXPECT_NE(slow->program.text.find("\r\n$baud = 9600\r\n"), std::string::npos);

    // A rate that no UBRR belongs to shows nothing.
    EXPECT_FALSE(ChooseTimerCandidate({"16", "1000", 1, false, TimerMode::Overflow, 0}, 8));
}

}  // namespace
}  // namespace brisko

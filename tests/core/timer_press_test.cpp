// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_press.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/timer_messages.h"
#include "core/timer_program.h"

namespace brisko {

// Lets failures print the figures as the four labels show them.
void PrintTo(const TimerFigures& f, std::ostream* os) {
    *os << "{" << f.teiler << ", " << f.frequenz << ", " << f.abstand << ", " << f.timervorgabe
        << "}";
}

void PrintTo(TimerInputField field, std::ostream* os) {
    *os << (field == TimerInputField::Quarz ? "Quarz" : "IntAnzahl");
}

namespace {

std::string Kind(const CalcErrorKind* kind) {
    return kind ? std::string(KindName(*kind)) : "no error";
}

std::string Kind(const std::optional<CalcErrorKind>& kind) {
    return Kind(kind ? &*kind : nullptr);
}

std::string Text(const TimerMessage* message) {
    return message ? message->text : "";
}

const std::string kTooLong =
    "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
    "generieren!\rDas maximale Zeitintervall beträgt ";

// A press that ends before anything but the two fields changes: by an error
// (`message` empty) or by refusing the crystal (`kind` empty).
struct FailureCase {
    const char* name;
    TimerPressInput input;
    const char* quarzAfter;
    const char* intAnzahlAfter;
    std::optional<CalcErrorKind> kind;
    std::string message;
    // The field the user is sent back to: the one whose text is no number,
    // or whose number is refused; none for a failure of the search.
    std::optional<TimerInputField> refused;
};

// Every failure of the press, and the order in which the steps find them: the
// crystal's text, the count's text, the refusals of the crystal and of the
// count, the search.
TEST(RunTimerPress, EndsAtTheFirstFailingStepWithTheFieldsNormalised) {
    using enum CalcErrorKind;
    using enum TimerInputField;
    const FailureCase cases[] = {
        // Reading the crystal.
        {"crystal no number", {"x", "1000"}, "x", "1000", TypeMismatch, "", Quarz},
        {"crystal empty", {"", "1000"}, "", "1000", TypeMismatch, "", Quarz},
        {"crystal 1.000,5 normalised first",
         {"1.000,5", "1000"},
         "1,000,5",
         "1000",
         TypeMismatch,
         "",
         Quarz},
        {"crystal beyond a double", {"1E400", "1000"}, "1E400", "1000", Overflow, "", Quarz},
        {"crystal before count", {"x", "abc"}, "x", "abc", TypeMismatch, "", Quarz},
        // Reading the count.
        {"count beyond a double", {"16", "-1E400"}, "16", "-1E400", Overflow, "", IntAnzahl},
        {"count abc", {"16", "abc"}, "16", "abc", TypeMismatch, "", IntAnzahl},
        {"count of blanks is not empty", {"16", "   "}, "16", "   ", TypeMismatch, "", IntAnzahl},
        {"count 1.000,5 normalised first",
         {"16", "1.000,5"},
         "16",
         "1,000,5",
         TypeMismatch,
         "",
         IntAnzahl},
        {"negative crystal, count abc", {"-16", "abc"}, "-16", "abc", TypeMismatch, "", IntAnzahl},
        {"tiny crystal, count abc",
         {"0,0000004", "abc"},
         "0,0000004",
         "abc",
         TypeMismatch,
         "",
         IntAnzahl},
        {"crystal too large, count abc",
         {"3000", "abc"},
         "3000",
         "abc",
         TypeMismatch,
         "",
         IntAnzahl},
        // The refusals, before anything the search could raise.
        {"negative crystal",
         {"-16", "1000"},
         "-16",
         "1000",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"negative typed crystal with point",
         {"-7.3728", "1000"},
         "-7,3728",
         "1000",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"negative crystal, empty count",
         {"-16", ""},
         "-16",
         "1",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"negative crystal, count 0",
         {"-16", "0"},
         "-16",
         "0",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"negative crystal that gives 0 Hz",
         {"-0,0000001", "1"},
         "-0,0000001",
         "1",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"crystal of 0,4 Hz",
         {"0,0000004", "1"},
         "0,0000004",
         "1",
         std::nullopt,
         CrystalRoundsToZeroHzMessage(),
         Quarz},
        {"crystal of 0,5 Hz rounds to even",
         {"0.0000005", "1000"},
         "0,0000005",
         "1000",
         std::nullopt,
         CrystalRoundsToZeroHzMessage(),
         Quarz},
        {"crystal of 0 Hz, count 0",
         {"0,0000004", "0"},
         "0,0000004",
         "0",
         std::nullopt,
         CrystalRoundsToZeroHzMessage(),
         Quarz},
        {"crystal of 0 Hz, a fitting interval",
         {"0,0000004", "0,000390625"},
         "0,0000004",
         "0,000390625",
         std::nullopt,
         CrystalRoundsToZeroHzMessage(),
         Quarz},
        // A negative count, however small, is refused before the search, in
        // which a tiny one would overflow the tick count. -0 is not below
        // zero and goes on like 0.
        {"negative count",
         {"16", "-1"},
         "16",
         "-1",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"tiny negative count",
         {"16", "-0.007"},
         "16",
         "-0,007",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"tiny negative count, Timer1",
         {"16", "-0,001", 1},
         "16",
         "-0,001",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"negative count, crystal 0",
         {"0", "-5"},
         "0",
         "-5",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        // The refusal of a crystal of 0 Hz raises nothing for a crystal that
        // only the search finds too large, so the count is refused.
        {"crystal beyond 32-bit Hz, negative count",
         {"2148", "-1"},
         "2148",
         "-1",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"crystal far beyond 32-bit Hz, negative count, Timer1",
         {"100008", "-1", 1},
         "100008",
         "-1",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"crystal just below 32-bit Hz, negative count",
         {"2147", "-1"},
         "2147",
         "-1",
         std::nullopt,
         NotPositiveCountMessage(),
         IntAnzahl},
        {"negative crystal before negative count",
         {"-16", "-1"},
         "-16",
         "-1",
         std::nullopt,
         NegativeCrystalMessage(),
         Quarz},
        {"count -0", {"16", "-0"}, "16", "-0", DivisionByZero, "", std::nullopt},
        // The search.
        {"count 0", {"16", "0"}, "16", "0", DivisionByZero, "", std::nullopt},
        {"count 0.0 normalised first",
         {"16", "0.0"},
         "16",
         "0,0",
         DivisionByZero,
         "",
         std::nullopt},
        {"crystal 0", {"0", "1000"}, "0", "1000", DivisionByZero, "", std::nullopt},
        {"crystal -0 is not below zero",
         {"-0", "1000"},
         "-0",
         "1000",
         DivisionByZero,
         "",
         std::nullopt},
        {"crystal 3000 MHz", {"3000", "1000"}, "3000", "1000", Overflow, "", std::nullopt},
        {"crystal too large, count 0", {"3000", "0"}, "3000", "0", Overflow, "", std::nullopt},
        {"crystal of 2148 MHz, 32-bit Hz overflow",
         {"2148", "1"},
         "2148",
         "1",
         Overflow,
         "",
         std::nullopt},
        {"interval beyond a 32-bit tick count",
         {"16", "0,000007"},
         "16",
         "0,000007",
         Overflow,
         "",
         std::nullopt},
        {"deviation of 32767,5 us or more",
         {"0,0078125", "6,103515625", 0},
         "0,0078125",
         "6,103515625",
         Overflow,
         "",
         std::nullopt},
        {"no timer 2", {"16", "1000", 2}, "16", "1000", SubscriptOutOfRange, "", std::nullopt},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        EXPECT_EQ(result.quarz, c.quarzAfter);
        EXPECT_EQ(result.intAnzahl, c.intAnzahlAfter);
        EXPECT_EQ(Kind(result.error()), Kind(c.kind));
        EXPECT_EQ(Text(result.message()), c.message);
        EXPECT_EQ(result.refused, c.refused);
        // A refused input never reaches the search.
        if (const TimerMessage* message = result.message()) {
            EXPECT_FALSE(message->search);
        }
    }
}

struct SettingCase {
    const char* name;
    TimerPressInput input;
    const char* quarzAfter;
    const char* intAnzahlAfter;
    TimerFigures figures;
    TimerSetup setup;  // what the program is made from
    const char* fileName;
};

TEST(RunTimerPress, ShowsTheChosenSettingAndItsProgram) {
    const SettingCase cases[] = {
        {"16 MHz, 1/s, Timer1",
         {"16", "1", 1},
         "16",
         "1",
         {"256", "1", "1000000", "3036"},
         {1, 256, 16000000, 3036, false},
         "timer1_16MHz_1Hz.bas"},
        {"16 MHz, 1000/s, Timer0",
         {"16", "1000", 0},
         "16",
         "1000",
         {"64", "1000", "1000", "6"},
         {0, 64, 16000000, 6, false},
         "timer0_16MHz_1000Hz.bas"},
        {"16 MHz, 1000/s, Timer1",
         {"16", "1000", 1},
         "16",
         "1000",
         {"1", "1000", "1000", "49536"},
         {1, 1, 16000000, 49536, false},
         "timer1_16MHz_1000Hz.bas"},
        {"3,6864 MHz, 1000/s, Timer0",
         {"3,6864", "1000", 0},
         "3,6864",
         "1000",
         {"64", "993,103", "1006,94444444444", "198"},
         {0, 64, 3686400, 198, false},
         "timer0_3.6864MHz_1000Hz.bas"},
        {"with beeper",
         {"16", "1", 1, true},
         "16",
         "1",
         {"256", "1", "1000000", "3036"},
         {1, 256, 16000000, 3036, true},
         "timer1_16MHz_1Hz.bas"},
        {"empty count counts as 1",
         {"16", "", 1},
         "16",
         "1",
         {"256", "1", "1000000", "3036"},
         {1, 256, 16000000, 3036, false},
         "timer1_16MHz_1Hz.bas"},
        {"typed 2.5 is 2,5",
         {"16", "2.5", 1},
         "16",
         "2,5",
         {"256", "2,5", "400000", "40536"},
         {1, 256, 16000000, 40536, false},
         "timer1_16MHz_2.5Hz.bas"},
        {"typed 1.000 is 1",
         {"16", "1.000", 1},
         "16",
         "1,000",
         {"256", "1", "1000000", "3036"},
         {1, 256, 16000000, 3036, false},
         "timer1_16MHz_1Hz.bas"},
        {"typed crystal 7.3728 is 7,3728",
         {"7.3728", "1000", 0},
         "7,3728",
         "1000",
         {"64", "1001,739", "998,263888888889", "141"},
         {0, 64, 7372800, 141, false},
         "timer0_7.3728MHz_1000Hz.bas"},
        {"1 Hz is the smallest crystal taken",
         {"0,000001", "1", 0},
         "0,000001",
         "1",
         {"1", "1", "1000000", "255"},
         {0, 1, 1, 255, false},
         "timer0_1E-06MHz_1Hz.bas"},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        EXPECT_EQ(result.quarz, c.quarzAfter);
        EXPECT_EQ(result.intAnzahl, c.intAnzahlAfter);
        const TimerSetting* setting = result.setting();
        ASSERT_TRUE(setting) << Kind(result.error()) << ' ' << Text(result.message());
        EXPECT_EQ(setting->figures, c.figures);
        EXPECT_EQ(setting->program.text, makecode(c.setup));
        EXPECT_EQ(setting->program.fileName, c.fileName);
        EXPECT_GE(setting->search.chosen, 0);
    }
}

struct NoSettingCase {
    const char* name;
    TimerPressInput input;
    std::string message;
};

// No setting fits: the message says why, and nothing else changes.
TEST(RunTimerPress, SaysWhyNoSettingFits) {
    const NoSettingCase cases[] = {
        {"16 MHz, 1/s, Timer0: too long, with the hint",
         {"16", "1", 0},
         kTooLong + "16,384 Millisekunden !  Versuch es mit dem 16 Bit Timer1 !"},
        {"0,1/s, Timer1: too long, no hint",
         {"16", "0,1", 1},
         kTooLong + "4194,304 Millisekunden!"},
        {"0,01/s, Timer0: too long even for Timer1",
         {"16", "0,01", 0},
         kTooLong + "16,384 Millisekunden!"},
        {"interval shorter than half a clock",
         {"16", "100000000", 0},
         NoTimerSettingMessage(FindTimerSetting(16, 100000000, 0))},
        {"no setting accurate enough",
         {"0,015625", "0,1518695137138171", 0},
         NoTimerSettingMessage(FindTimerSetting(0.015625, 0.1518695137138171, 0))},
    };
    for (const NoSettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        const TimerMessage* message = result.message();
        ASSERT_TRUE(message) << Kind(result.error());
        EXPECT_EQ(message->text, c.message);
        ASSERT_TRUE(message->search);
        EXPECT_EQ(message->search->chosen, -1);
    }
}

// The compare mode: the compare value in the fourth label, its program and
// name, and no chip line, since the hardware restarts the timer.
TEST(RunTimerPress, CompareModeShowsTheCompareValueAndItsProgram) {
    constexpr TimerMode kCompare = TimerMode::Compare;
    const SettingCase cases[] = {
        {"16 MHz, 1000/s, Timer1",
         {"16", "1000", 1, false, kCompare},
         "16",
         "1000",
         {"1", "1000", "1000", "15999"},
         {1, 1, 16000000, 0, false, kCompare, 15999},
         "timer1_16MHz_1000Hz_ctc.bas"},
        {"16 MHz, 1000/s, Timer0, with beeper",
         {"16", "1000", 0, true, kCompare},
         "16",
         "1000",
         {"64", "1000", "1000", "249"},
         {0, 64, 16000000, 0, true, kCompare, 249},
         "timer0_16MHz_1000Hz_ctc.bas"},
        {"3,6864 MHz typed with a point, 1000/s, Timer0: 57,6 ticks are 58",
         {"3.6864", "1000", 0, false, kCompare},
         "3,6864",
         "1000",
         {"64", "993,103", "1006,94444444444", "57"},
         {0, 64, 3686400, 0, false, kCompare, 57},
         "timer0_3.6864MHz_1000Hz_ctc.bas"},
        {"8 MHz, 10000/s, Timer0",
         {"8", "10000", 0, false, kCompare},
         "8",
         "10000",
         {"8", "10000", "100", "99"},
         {0, 8, 8000000, 0, false, kCompare, 99},
         "timer0_8MHz_10000Hz_ctc.bas"},
        {"16 MHz, 128000/s, Timer0: 125 clocks, the shortest interval the program serves",
         {"16", "128000", 0, false, kCompare},
         "16",
         "128000",
         {"1", "128000", "7,8125", "124"},
         {0, 1, 16000000, 0, false, kCompare, 124},
         "timer0_16MHz_128000Hz_ctc.bas"},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        EXPECT_EQ(result.quarz, c.quarzAfter);
        EXPECT_EQ(result.intAnzahl, c.intAnzahlAfter);
        const TimerSetting* setting = result.setting();
        ASSERT_TRUE(setting) << Kind(result.error()) << ' ' << Text(result.message());
        EXPECT_EQ(setting->figures, c.figures);
        EXPECT_EQ(setting->program.text, makecode(c.setup));
        EXPECT_EQ(setting->program.fileName, c.fileName);
        EXPECT_EQ(setting->search.mode, TimerMode::Compare);
        EXPECT_EQ(setting->chipNote, "");
        EXPECT_FALSE(setting->chip);
    }
}

// Interrupts faster than the program serves them are refused in compare
// mode, after the refusals and messages that both modes share.
TEST(RunTimerPress, CompareModeRefusesInterruptsFasterThanTheProgramServes) {
    constexpr TimerMode kCompare = TimerMode::Compare;
    const std::string served =
        "Mit 16 MHz schafft das Programm höchstens etwa 128000 Interrupts pro Sekunde.";
    const NoSettingCase cases[] = {
        {"16 MHz, 1000000/s, Timer0: 16 clocks",
         {"16", "1000000", 0, false, kCompare},
         "Im Vergleichsmodus käme alle 16 Takte ein Interrupt, aber jeder Interrupt braucht mit "
         "Aufruf und Interruptroutine allein etwa 123 Takte!\r" +
             served},
        {"16 MHz, 1000000/s, Timer1: prescaler 1 is chosen, 16 clocks as well",
         {"16", "1000000", 1, false, kCompare},
         "Im Vergleichsmodus käme alle 16 Takte ein Interrupt, aber jeder Interrupt braucht mit "
         "Aufruf und Interruptroutine allein etwa 123 Takte!\r" +
             served},
        {"16 MHz, 129000/s, Timer0: 124 clocks, one too few",
         {"16", "129000", 0, false, kCompare},
         "Im Vergleichsmodus käme alle 124 Takte ein Interrupt, aber jeder Interrupt braucht mit "
         "Aufruf und Interruptroutine allein etwa 123 Takte!\r" +
             served},
        {"3,6864 MHz: the figures are the crystal's",
         {"3,6864", "100000", 0, false, kCompare},
         "Im Vergleichsmodus käme alle 37 Takte ein Interrupt, aber jeder Interrupt braucht mit "
         "Aufruf und Interruptroutine allein etwa 123 Takte!\rMit 3,6864 MHz schafft das Programm "
         "höchstens etwa 29491 Interrupts pro Sekunde."},
        {"too long, as in overflow mode",
         {"16", "1", 0, false, kCompare},
         kTooLong + "16,384 Millisekunden !  Versuch es mit dem 16 Bit Timer1 !"},
    };
    for (const NoSettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        const TimerMessage* message = result.message();
        ASSERT_TRUE(message) << Kind(result.error());
        EXPECT_EQ(message->text, c.message);
        ASSERT_TRUE(message->search);
        EXPECT_EQ(message->search->mode, TimerMode::Compare);
    }
    const TimerPressResult refused = RunTimerPress({"-16", "1000", 0, false, kCompare});
    EXPECT_EQ(Text(refused.message()), NegativeCrystalMessage());
    EXPECT_EQ(Kind(RunTimerPress({"16", "0", 1, false, kCompare}).error()), "DivisionByZero");
}

// Under an overflow setting, the line that says what the chip reaches: none
// where nothing is lost, the range of the main loop's 0 to 2 cycles, or that
// the program cannot keep up. The figures stay the calculated ones.
TEST(RunTimerPress, TheChipLineSaysWhatTheOverflowProgramReaches) {
    const std::string cure = " Genau wird es im Vergleichsmodus (CTC).";
    const struct {
        const char* name;
        TimerPressInput input;
        std::string note;
        std::int32_t lostTicks;  // at the longest end
    } cases[] = {
        {"16 MHz, 1000/s, Timer1: prescaler 1",
         {"16", "1000", 1},
         "Am Chip erreicht dieses Programm zwischen 995,892 und 996,016 Hz (-0,411 bis -0,398 %): "
         "die Interruptroutine setzt die Timervorgabe erst 64 bis 66 Takte nach dem Überlauf." +
             cure,
         66},
        {"16 MHz, 1000/s, Timer0: prescaler 64, the write on the first edge or before it",
         {"16", "1000", 0},
         "Am Chip erreicht dieses Programm zwischen 996,016 und 1000 Hz (-0,398 bis 0 %): die "
         "Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach dem Überlauf." +
             cure,
         1},
        {"8 MHz, 10000/s, Timer0: prescaler 8",
         {"8", "10000", 0},
         "Am Chip erreicht dieses Programm zwischen 9259,259 und 9345,794 Hz (-7,407 bis -6,542 "
         "%): die Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach dem Überlauf." +
             cure,
         8},
        {"16 MHz, 1000000/s, Timer0: the program cannot keep up",
         {"16", "1000000", 0},
         "Am Chip kommt dieses Programm nicht mit: der Timer läuft schon alle 78 bis 80 Takte "
         "über, aber jeder Interrupt braucht mit Aufruf und Interruptroutine allein etwa 123 "
         "Takte. Mit 16 MHz schafft das Programm höchstens etwa 128000 Interrupts pro Sekunde, und "
         "das nur im Vergleichsmodus (CTC).",
         64},
        {"16 MHz, 1/s, Timer1: prescaler 256 loses nothing", {"16", "1", 1}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        const TimerSetting* setting = result.setting();
        ASSERT_TRUE(setting) << Kind(result.error()) << ' ' << Text(result.message());
        EXPECT_EQ(setting->chipNote, c.note);
        ASSERT_TRUE(setting->chip);
        EXPECT_EQ(setting->chip->longest.lostTicks, c.lostTicks);
    }
}

// The program's baud rate: `$baud` sets it, and the line beside the results
// says when it does not work with the crystal, in both modes. The figures
// are the same whatever the rate.
TEST(RunTimerPress, TheBaudLineSaysWhenTheProgramsRateDoesNotWork) {
    constexpr TimerMode kOverflow = TimerMode::Overflow;
    constexpr TimerMode kCompare = TimerMode::Compare;
    const struct {
        const char* name;
        TimerPressInput input;
        TimerFigures figures;
        TimerSetup setup;  // what the program is made from
        std::string note;
    } cases[] = {
        {"16 MHz, 9600 Baud unless chosen",
         {"16", "1000", 0},
         {"64", "1000", "1000", "6"},
         {0, 64, 16000000, 6, false, kOverflow, 0, 9600},
         ""},
        {"1 MHz, 9600 Baud: BASCOM-AVR's 6,99 %",
         {"1", "1000", 0},
         {"8", "1000", "1000", "131"},
         {0, 8, 1000000, 131, false, kOverflow, 0, 9600},
         "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. "
         "4800 Baud: +0,16 %."},
        {"1 MHz, 4800 Baud chosen",
         {"1", "1000", 0, false, kOverflow, 4800},
         {"8", "1000", "1000", "131"},
         {0, 8, 1000000, 131, false, kOverflow, 0, 4800},
         ""},
        {"16 MHz, 115200 Baud, with the beeper",
         {"16", "1000", 1, true, kOverflow, 115200},
         {"1", "1000", "1000", "49536"},
         {1, 1, 16000000, 49536, true, kOverflow, 0, 115200},
         "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht zuverlässig. "
         "76800 Baud: +0,16 %."},
        {"16 MHz, compare mode, 19200 Baud",
         {"16", "1000", 1, false, kCompare, 19200},
         {"1", "1000", "1000", "15999"},
         {1, 1, 16000000, 0, false, kCompare, 15999, 19200},
         ""},
        {"7,3728 MHz typed with a point, compare mode, 250000 Baud",
         {"7.3728", "1000", 0, false, kCompare, 250000},
         {"64", "1001,739", "998,263888888889", "114"},
         {0, 64, 7372800, 0, false, kCompare, 114, 250000},
         "Mit 7,3728 MHz weicht 250000 Baud um -7,84 % ab; RS232 arbeitet so nicht "
         "zuverlässig. 230400 Baud: 0 %."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerPressResult result = RunTimerPress(c.input);
        const TimerSetting* setting = result.setting();
        ASSERT_TRUE(setting) << Kind(result.error()) << ' ' << Text(result.message());
        EXPECT_EQ(setting->figures, c.figures);
        EXPECT_EQ(setting->program.text, makecode(c.setup));
        EXPECT_EQ(setting->baudNote, c.note);
    }

    // A rate that no UBRR belongs to is the caller's mistake; the press ends
    // in CheckBaudRate's error, once it has a setting to show.
    EXPECT_EQ(Kind(RunTimerPress({"16", "1000", 0, false, kOverflow, 0}).error()),
              "DivisionByZero");
    EXPECT_EQ(Kind(RunTimerPress({"16", "1000", 0, false, kOverflow, -9600}).error()),
              "InvalidOperation");
    EXPECT_TRUE(
        Text(RunTimerPress({"16", "1", 0, false, kOverflow, 0}).message()).starts_with(kTooLong));
}

}  // namespace
}  // namespace brisko

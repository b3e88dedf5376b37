// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/baud_command.h"
#include "command_case.h"
#include "core/baud_messages.h"
#include "core/calc_error.h"
#include "core/divider_messages.h"
#include "core/timer_messages.h"
#include "core/timer_mode.h"
#include "core/timer_program.h"
#include "core/timer_search.h"
#include "core/windows1252.h"

namespace brisko::cli {
namespace {

std::string TimerLines(std::string_view prescaler, std::string_view preload,
                       std::string_view frequency, std::string_view interval) {
    return "Verwendeter Prescaler (Teiler): " + std::string(prescaler) + "\n" +
           "Timervorgabewert: " + std::string(preload) + "\n" +
           "Genauest mögliche Frequenz in Hz: " + std::string(frequency) + "\n" +
           "Interrupt erfolgt im Abstand von (in us): " + std::string(interval) + "\n";
}

// The figures of the compare mode, whose third line names the compare value.
std::string CompareLines(std::string_view prescaler, std::string_view compareValue,
                         std::string_view frequency, std::string_view interval) {
    return "Verwendeter Prescaler (Teiler): " + std::string(prescaler) + "\n" +
           "Vergleichswert: " + std::string(compareValue) + "\n" +
           "Genauest mögliche Frequenz in Hz: " + std::string(frequency) + "\n" +
           "Interrupt erfolgt im Abstand von (in us): " + std::string(interval) + "\n";
}

// What the overflow program of Timer0 reaches on the chip with 16 MHz and
// 1000 interrupts per second, and with 3,6864 MHz: after a blank line, the
// window's line broken into lines of 80 columns at most.
const std::string kChipTimer0At16MHz =
    "\n"
    "Am Chip erreicht dieses Programm zwischen 996,016 und 1000 Hz (-0,398 bis 0 %):\n"
    "die Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach dem\n"
    "Überlauf. Genau wird es im Vergleichsmodus (CTC).\n";
const std::string kChipTimer0At3_6864MHz =
    "\n"
    "Am Chip erreicht dieses Programm zwischen 976,271 und 993,103 Hz (-2,373 bis\n"
    "-0,69 %): die Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach\n"
    "dem Überlauf. Genau wird es im Vergleichsmodus (CTC).\n";

const std::string kChipTimer0At1MHz =
    "\n"
    "Am Chip erreicht dieses Programm zwischen 939,85 und 946,97 Hz (-6,015 bis\n"
    "-5,303 %): die Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach\n"
    "dem Überlauf. Genau wird es im Vergleichsmodus (CTC).\n";
// The line of the program's 9600 Baud on 1 MHz, after the chip's.
const std::string kBaud9600At1MHz =
    "\n"
    "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig.\n"
    "4800 Baud: +0,16 %.\n";

const std::string kTooLongForTimer0 =
    "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
    "generieren!\nDas maximale Zeitintervall beträgt 16,384 Millisekunden !  Versuch es mit dem "
    "16 Bit Timer1 !\n";

const CommandCase kTimerCases[] = {
    {"Timer0",
     RunTimerCommand,
     {"16", "1000"},
     0,
     TimerLines("64", "6", "1000", "1000") + kChipTimer0At16MHz,
     ""},
    {"Timer1",
     RunTimerCommand,
     {"--timer", "1", "16", "1"},
     0,
     TimerLines("256", "3036", "1", "1000000"),
     ""},
    {"PointReadAsComma",
     RunTimerCommand,
     {"3.6864", "1000"},
     0,
     TimerLines("64", "198", "993,103", "1006,94444444444") + kChipTimer0At3_6864MHz,
     ""},
    {"OptionAfterNumbers",
     RunTimerCommand,
     {"3,6864", "1000", "--timer=0"},
     0,
     TimerLines("64", "198", "993,103", "1006,94444444444") + kChipTimer0At3_6864MHz,
     ""},
    {"NoSettingFits", RunTimerCommand, {"16", "1"}, 1, "", kTooLongForTimer0},
    {"EmptyCountIsOne", RunTimerCommand, {"16", ""}, 1, "", kTooLongForTimer0},
    {"NoInterrupts", RunTimerCommand, {"16", "0"}, 1, "", Failed(CalcErrorKind::DivisionByZero)},
    {"CountNoNumber", RunTimerCommand, {"16", "abc"}, 1, "", Failed(CalcErrorKind::TypeMismatch)},
    {"CrystalTooLarge", RunTimerCommand, {"3000", "1000"}, 1, "", Failed(CalcErrorKind::Overflow)},
    {"NegativeCrystal", RunTimerCommand, {"-16", "1000"}, 1, "", Said(NegativeCrystalMessage())},
    {"SlightlyNegativeCrystal",
     RunTimerCommand,
     {"-0.5", "1000"},
     1,
     "",
     Said(NegativeCrystalMessage())},
    // -0 is not below zero: the search itself refuses a crystal of zero.
    {"NegativeZeroCrystal",
     RunTimerCommand,
     {"-0", "1000"},
     1,
     "",
     Failed(CalcErrorKind::DivisionByZero)},
    {"NegativeCrystalAfterOptionsEnd",
     RunTimerCommand,
     {"--", "-16", "1000"},
     1,
     "",
     Said(NegativeCrystalMessage())},
    // Both numbers are read before a crystal is refused, and a refusal comes
    // before anything the search raises.
    {"NegativeCrystalCountNoNumber",
     RunTimerCommand,
     {"-16", "abc"},
     1,
     "",
     Failed(CalcErrorKind::TypeMismatch)},
    {"NegativeCrystalNoInterrupts",
     RunTimerCommand,
     {"-16", "0"},
     1,
     "",
     Said(NegativeCrystalMessage())},
    {"CrystalOfZeroHz",
     RunTimerCommand,
     {"0.0000004", "1"},
     1,
     "",
     Said(CrystalRoundsToZeroHzMessage())},
    {"CrystalOfZeroHzCandidates",
     RunTimerCommand,
     {"--kandidaten", "0,0000004", "1000"},
     1,
     "",
     Said(CrystalRoundsToZeroHzMessage())},
    {"NegativeCount",
     RunTimerCommand,
     {"16", "-5"},
     1,
     "",
     Said(NoTimerSettingMessage(FindTimerSetting(16, -5, 0)))},
    {"Candidates",
     RunTimerCommand,
     {"--kandidaten", "16", "1000"},
     0,
     "Kandidaten:\n"
     "  Prescaler 1024: möglich\n"
     "    Timervorgabewert: 240, Abweichung in %: -2,344\n"
     "    Frequenz in Hz: 976,563, Abstand in us: 1024\n"
     "    Am Chip in Hz: 976,563\n"
     "  Prescaler 256: möglich\n"
     "    Timervorgabewert: 194, Abweichung in %: +0,807\n"
     "    Frequenz in Hz: 1008,065, Abstand in us: 992\n"
     "    Am Chip in Hz: 1008,065\n"
     "  Prescaler 64: gewählt\n"
     "    Timervorgabewert: 6, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1000, Abstand in us: 1000\n"
     "    Am Chip in Hz: 996,016 bis 1000\n"
     "  Prescaler 8: passt nicht: 2000 Takte, höchstens 256\n"
     "\n" +
         TimerLines("64", "6", "1000", "1000") + kChipTimer0At16MHz,
     ""},
    // Timer1's rows alone, up to the prescaler that its larger range ends
    // the scan at.
    {"CandidatesTimer1",
     RunTimerCommand,
     {"--kandidaten", "--timer", "1", "16", "1"},
     0,
     "Kandidaten:\n"
     "  Prescaler 1024: möglich\n"
     "    Timervorgabewert: 49911, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1, Abstand in us: 1000000\n"
     "    Am Chip in Hz: 1\n"
     "  Prescaler 256: gewählt\n"
     "    Timervorgabewert: 3036, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1, Abstand in us: 1000000\n"
     "    Am Chip in Hz: 1\n"
     "  Prescaler 64: passt nicht: 250000 Takte, höchstens 65536\n"
     "\n" +
         TimerLines("256", "3036", "1", "1000000"),
     ""},
    {"CandidatesNoneAccurate",
     RunTimerCommand,
     {"--kandidaten", "0.015625", "0.1518695137138171"},
     1,
     "Kandidaten:\n"
     "  Prescaler 1024: passt nicht: weicht 31000 us ab (Grenze 30000 us)\n"
     "    Timervorgabewert: 156, Abweichung in %: +0,473\n"
     "    Frequenz in Hz: 0,153, Abstand in us: 6553600\n"
     "    Am Chip in Hz: 0,153\n"
     "  Prescaler 256: passt nicht: 402 Takte, höchstens 256\n",
     Said(NoTimerSettingMessage(FindTimerSetting(0.015625, 0.1518695137138171, 0)))},
    // No candidate: the prescaler that ended the scan at once.
    {"CandidatesNone",
     RunTimerCommand,
     {"--kandidaten", "16", "1"},
     1,
     "Kandidaten:\n"
     "  Prescaler 1024: passt nicht: 15625 Takte, höchstens 256\n",
     kTooLongForTimer0},
};
INSTANTIATE_TEST_SUITE_P(Timer, CommandTest, testing::ValuesIn(kTimerCases),
                         [](const auto& info) { return info.param.name; });

// The line of what the chip reaches, after the figures of the overflow mode,
// and the compare mode (--vergleich), which has no such line: its figures
// are what the chip reaches.
const CommandCase kModeCases[] = {
    {"OverflowTimer1LosesTicks",
     RunTimerCommand,
     {"--timer", "1", "16", "1000"},
     0,
     TimerLines("1", "49536", "1000", "1000") +
         "\n"
         "Am Chip erreicht dieses Programm zwischen 995,892 und 996,016 Hz (-0,411 bis\n"
         "-0,398 %): die Interruptroutine setzt die Timervorgabe erst 64 bis 66 Takte nach\n"
         "dem Überlauf. Genau wird es im Vergleichsmodus (CTC).\n",
     ""},
    // A setting that the program cannot serve is shown all the same, with
    // the line that says so: it is a result.
    {"OverflowCannotKeepUp",
     RunTimerCommand,
     {"16", "1000000"},
     0,
     TimerLines("1", "240", "1000000", "1") +
         "\n"
         "Am Chip kommt dieses Programm nicht mit: der Timer läuft schon alle 78 bis 80\n"
         "Takte über, aber jeder Interrupt braucht mit Aufruf und Interruptroutine allein\n"
         "etwa 123 Takte. Mit 16 MHz schafft das Programm höchstens etwa 128000 Interrupts\n"
         "pro Sekunde, und das nur im Vergleichsmodus (CTC).\n",
     ""},
    // Prescaler 1024 and 256: the write comes before the timer's first tick.
    {"OverflowPrescaler1024LosesNothing",
     RunTimerCommand,
     {"16", "61"},
     0,
     TimerLines("1024", "0", "61,035", "16384"),
     ""},
    {"OverflowPrescaler256LosesNothing",
     RunTimerCommand,
     {"16", "250"},
     0,
     TimerLines("256", "6", "250", "4000"),
     ""},
    {"CompareTimer0",
     RunTimerCommand,
     {"--vergleich", "16", "1000"},
     0,
     CompareLines("64", "249", "1000", "1000"),
     ""},
    {"CompareTimer1",
     RunTimerCommand,
     {"16", "--timer", "1", "1000", "--vergleich"},
     0,
     CompareLines("1", "15999", "1000", "1000"),
     ""},
    {"CompareTimer0EightMHz",
     RunTimerCommand,
     {"--vergleich", "8", "10000"},
     0,
     CompareLines("8", "99", "10000", "100"),
     ""},
    {"CompareTooFast",
     RunTimerCommand,
     {"--vergleich", "16", "1000000"},
     1,
     "",
     Said(CompareTooFastMessage(16, 16.0, 16000000))},
    {"CompareNoSettingFits", RunTimerCommand, {"--vergleich", "16", "1"}, 1, "", kTooLongForTimer0},
    {"CompareCandidates",
     RunTimerCommand,
     {"--kandidaten", "--vergleich", "16", "1000"},
     0,
     "Kandidaten:\n"
     "  Prescaler 1024: möglich\n"
     "    Vergleichswert: 15, Abweichung in %: -2,344\n"
     "    Frequenz in Hz: 976,563, Abstand in us: 1024\n"
     "    Am Chip in Hz: 976,563\n"
     "  Prescaler 256: möglich\n"
     "    Vergleichswert: 61, Abweichung in %: +0,807\n"
     "    Frequenz in Hz: 1008,065, Abstand in us: 992\n"
     "    Am Chip in Hz: 1008,065\n"
     "  Prescaler 64: gewählt\n"
     "    Vergleichswert: 249, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1000, Abstand in us: 1000\n"
     "    Am Chip in Hz: 1000\n"
     "  Prescaler 8: passt nicht: 2000 Takte, höchstens 256\n"
     "\n" +
         CompareLines("64", "249", "1000", "1000"),
     ""},
    // The search chose a setting that the program cannot serve: the
    // candidates, each refused with the reason broken for the terminal,
    // then the refusal.
    {"CompareCandidatesTooFast",
     RunTimerCommand,
     {"--vergleich", "--kandidaten", "16", "1000000"},
     1,
     "Kandidaten:\n"
     "  Prescaler 1024: passt nicht: weniger als ein Takt\n"
     "  Prescaler 256: passt nicht: weniger als ein Takt\n"
     "  Prescaler 64: passt nicht: weniger als ein Takt\n"
     "  Prescaler 8: passt nicht: ein Interrupt alle 16 Takte, das Programm\n"
     "      braucht mindestens 125\n"
     "    Vergleichswert: 1, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1000000, Abstand in us: 1\n"
     "    Am Chip in Hz: 1000000\n"
     "  Prescaler 1: passt nicht: ein Interrupt alle 16 Takte, das Programm\n"
     "      braucht mindestens 125\n"
     "    Vergleichswert: 15, Abweichung in %: 0\n"
     "    Frequenz in Hz: 1000000, Abstand in us: 1\n"
     "    Am Chip in Hz: 1000000\n",
     Said(CompareTooFastMessage(16, 16.0, 16000000))},
};
INSTANTIATE_TEST_SUITE_P(Mode, CommandTest, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return info.param.name; });

const CommandCase kTeilerCases[] = {
    {"SixResistors",
     RunDividerCommand,
     {"12", "1000", "1000", "1000", "1000", "1000", "1000"},
     0,
     "R Gesamt=6000\nI Gesamt (mA)=2\nSpannung U1: 10\nSpannung U2: 8\nSpannung U3: 6\n"
     "Spannung U4: 4\nSpannung U5: 2\nSpannung U6: 0\n",
     ""},
    {"NegativeResistor",
     RunDividerCommand,
     {"10", "100", "-50"},
     0,
     "R Gesamt=50\nI Gesamt (mA)=200\nSpannung U1: -10\nSpannung U2: 0\nSpannung U3: 0\n"
     "Spannung U4: 0\nSpannung U5: 0\nSpannung U6: 0\n",
     ""},
    {"PointReadAsComma",
     RunDividerCommand,
     {"4.5", "1", "1"},
     0,
     "R Gesamt=2\nI Gesamt (mA)=2250\nSpannung U1: 2,25\nSpannung U2: 0\nSpannung U3: 0\n"
     "Spannung U4: 0\nSpannung U5: 0\nSpannung U6: 0\n",
     ""},
    {"CommaAndEmptyResistor",
     RunDividerCommand,
     {"5", "4,7", "", "10"},
     0,
     "R Gesamt=14,7\nI Gesamt (mA)=340,136\nSpannung U1: 3,401\nSpannung U2: 3,401\n"
     "Spannung U3: 0\nSpannung U4: 0\nSpannung U5: 0\nSpannung U6: 0\n",
     ""},
    // The resistors as parts are marked and the design writes them; the
    // voltage is no resistor.
    {"ResistorCodes",
     RunDividerCommand,
     {"12", "4k7", "10k"},
     0,
     "R Gesamt=14700\nI Gesamt (mA)=0,816\nSpannung U1: 8,163\nSpannung U2: 0\n"
     "Spannung U3: 0\nSpannung U4: 0\nSpannung U5: 0\nSpannung U6: 0\n",
     ""},
    {"VoltageNoResistorCode",
     RunDividerCommand,
     {"1k2", "2R2", "1M"},
     1,
     "R Gesamt=1000002,2\n",
     Failed(CalcErrorKind::TypeMismatch)},
    {"ShortCircuit",
     RunDividerCommand,
     {"5", "100", "-100"},
     0,
     "R Gesamt=0\n" + Said(ShortCircuitMessage()),
     ""},
    {"ShortCircuitWithoutResistors",
     RunDividerCommand,
     {"5"},
     0,
     "R Gesamt=0\n" + Said(ShortCircuitMessage()),
     ""},
    // As in the window, the voltage is read only when the total is not zero.
    {"ShortCircuitVoltageUnread",
     RunDividerCommand,
     {"abc", "100", "-100"},
     0,
     "R Gesamt=0\n" + Said(ShortCircuitMessage()),
     ""},
    {"VoltageNoNumber",
     RunDividerCommand,
     {"abc", "1000"},
     1,
     "R Gesamt=1000\n",
     Failed(CalcErrorKind::TypeMismatch)},
    // The total is not exactly zero, the current is too large: the total
    // stays printed, no caption without a value follows.
    {"CurrentOverflow",
     RunDividerCommand,
     {"12", "0.1", "0.2", "-0.3"},
     1,
     "R Gesamt=5,55111512312578E-17\n",
     Failed(CalcErrorKind::Overflow)},
    // Summed while read: the overflow comes before the text that is no number.
    {"TotalOverflowFirst",
     RunDividerCommand,
     {"12", "1E308", "1E308", "abc"},
     1,
     "",
     Failed(CalcErrorKind::Overflow)},
};
INSTANTIATE_TEST_SUITE_P(Teiler, CommandTest, testing::ValuesIn(kTeilerCases),
                         [](const auto& info) { return info.param.name; });

// The program's rate: --baud reaches the listing and, where it does not
// work with the crystal, the window's line after the figures; 9600 without
// the option. A rate is refused before the press.
const CommandCase kTimerBaudCases[] = {
    {"DefaultRateThatDoesNotWork",
     RunTimerCommand,
     {"1", "1000"},
     0,
     TimerLines("8", "131", "1000", "1000") + kChipTimer0At1MHz + kBaud9600At1MHz,
     ""},
    {"RateThatDoesNotWork",
     RunTimerCommand,
     {"--baud", "9600", "1", "1000"},
     0,
     TimerLines("8", "131", "1000", "1000") + kChipTimer0At1MHz + kBaud9600At1MHz,
     ""},
    {"RateThatWorks",
     RunTimerCommand,
     {"--baud=4800", "1", "1000"},
     0,
     TimerLines("8", "131", "1000", "1000") + kChipTimer0At1MHz,
     ""},
    {"CompareModeRateThatDoesNotWork",
     RunTimerCommand,
     {"--vergleich", "16", "1000", "--baud", "115200"},
     0,
     CompareLines("64", "249", "1000", "1000") +
         "\n"
         "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht\n"
         "zuverlässig. 76800 Baud: +0,16 %.\n",
     ""},
    {"RateZero",
     RunTimerCommand,
     {"--baud", "0", "16", "1000"},
     1,
     "",
     Said(NotPositiveBaudMessage())},
    {"RateWithAPoint",
     RunTimerCommand,
     {"--baud", "19.200", "16", "1000"},
     1,
     "",
     Said(NotPositiveBaudMessage())},
    {"RateNoNumber",
     RunTimerCommand,
     {"--baud", "schnell", "16", "1000"},
     1,
     "",
     Failed(CalcErrorKind::TypeMismatch)},
    // Read before the press: its refusal comes before the crystal's.
    {"RateBeforeTheCrystal",
     RunTimerCommand,
     {"--baud=-1", "-16", "1000"},
     1,
     "",
     Said(NotPositiveBaudMessage())},
};
INSTANTIATE_TEST_SUITE_P(TimerBaud, CommandTest, testing::ValuesIn(kTimerBaudCases),
                         [](const auto& info) { return info.param.name; });

struct UsageCase {
    std::string name;
    Command command;
    std::vector<std::string_view> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class UsageErrorTest : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, RefusesWithUsage) {
    const UsageCase& c = GetParam();
    const Outcome run = RunCommand(c.command, c.args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("brisko-cli: ")) << run.err;
    EXPECT_NE(run.err.find("\nAufruf: brisko-cli "), std::string::npos) << run.err;
}

const UsageCase kUsageCases[] = {
    {"TimerNoNumbers", RunTimerCommand, {}},
    {"TimerOneNumber", RunTimerCommand, {"16"}},
    {"TimerThreeNumbers", RunTimerCommand, {"16", "1000", "5"}},
    {"TimerNumberTwo", RunTimerCommand, {"--timer", "2", "16", "1000"}},
    {"TimerNumberMissing", RunTimerCommand, {"16", "1000", "--timer"}},
    {"TimerUnknownOption", RunTimerCommand, {"--schnell", "16", "1000"}},
    {"TimerCandidatesAndProgram", RunTimerCommand, {"--kandidaten", "--programm", "16", "1000"}},
    {"TeilerNoVoltage", RunDividerCommand, {}},
    {"TeilerSevenResistors", RunDividerCommand, {"12", "1", "2", "3", "4", "5", "6", "7"}},
    {"TeilerUnknownOption", RunDividerCommand, {"--piepser", "12", "1"}},
    {"TimerBaudMissing", RunTimerCommand, {"16", "1000", "--baud"}},
    {"BaudNoCrystal", RunBaudCommand, {}},
    {"BaudThreeNumbers", RunBaudCommand, {"16", "9600", "1"}},
    {"BaudUnknownOption", RunBaudCommand, {"--u2x", "16"}},
};
INSTANTIATE_TEST_SUITE_P(Usage, UsageErrorTest, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return info.param.name; });

// --programm writes the program as generated, CR LF and all, in Windows-1252
// and nothing else; --piepser and --timer reach the generator, and --utf8
// keeps the generator's UTF-8.
TEST(TimerProgram, WritesOnlyTheGeneratedProgram) {
    const TimerSetup timer0{
        .timerNumber = 0, .prescaler = 64, .crystalHz = 16000000, .preload = 6, .beeper = false};
    const Outcome plain = RunCommand(RunTimerCommand, {"--programm", "16", "1000"});
    EXPECT_EQ(plain.exitStatus, 0);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.out, ToWindows1252(makecode(timer0)));

    const Outcome beeper =
        RunCommand(RunTimerCommand, {"16", "1000", "--programm", "--piepser", "--timer", "1"});
    EXPECT_EQ(beeper.exitStatus, 0);
    EXPECT_EQ(beeper.out, ToWindows1252(makecode(TimerSetup{.timerNumber = 1,
                                                            .prescaler = 1,
                                                            .crystalHz = 16000000,
                                                            .preload = 49536,
                                                            .beeper = true})));

    const Outcome utf8 = RunCommand(RunTimerCommand, {"--utf8", "--programm", "16", "1000"});
    EXPECT_EQ(utf8.exitStatus, 0);
    EXPECT_EQ(utf8.err, "");
    EXPECT_EQ(utf8.out, makecode(timer0));
}

// Only a file or a pipe gets the program in Windows-1252; a terminal shows
// UTF-8, as it shows every other output.
TEST(TimerProgram, EncodingFollowsTheOptionAndWhereTheOutputGoes) {
    struct Case {
        bool utf8Option;
        OutputTarget target;
        ProgramEncoding encoding;
    };
    const Case cases[] = {
        {false, OutputTarget::FileOrPipe, ProgramEncoding::Windows1252},
        {true, OutputTarget::FileOrPipe, ProgramEncoding::Utf8},
        {false, OutputTarget::Terminal, ProgramEncoding::Utf8},
        {true, OutputTarget::Terminal, ProgramEncoding::Utf8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseProgramEncoding(c.utf8Option, c.target), c.encoding)
            << c.utf8Option << " " << static_cast<int>(c.target);
    }

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"--programm", "--piepser", "16", "1000"};
    EXPECT_EQ(RunTimerCommand(args, out, err, OutputTarget::Terminal), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), makecode(TimerSetup{.timerNumber = 0,
                                             .prescaler = 64,
                                             .crystalHz = 16000000,
                                             .preload = 6,
                                             .beeper = true}));
}

// --vergleich reaches the generator with the compare value, for both timers,
// the beeper and the UTF-8 program too.
TEST(TimerProgram, CompareModeWritesTheCompareListing) {
    const TimerSetup timer0{.timerNumber = 0,
                            .prescaler = 64,
                            .crystalHz = 16000000,
                            .preload = 0,
                            .beeper = false,
                            .mode = TimerMode::Compare,
                            .compareValue = 249};
    const Outcome plain = RunCommand(RunTimerCommand, {"--programm", "--vergleich", "16", "1000"});
    EXPECT_EQ(plain.exitStatus, 0);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.out, ToWindows1252(makecode(timer0)));
    EXPECT_NE(plain.out.find("Config Timer0 = Timer, Prescale = 64, Clear Timer = 1\r\n"),
              std::string::npos);
    EXPECT_NE(plain.out.find("Const Vergleichswert = 249\r\n"), std::string::npos);

    const Outcome timer1 = RunCommand(
        RunTimerCommand, {"--vergleich", "--timer=1", "--piepser", "--programm", "16", "1000"});
    EXPECT_EQ(timer1.exitStatus, 0);
    EXPECT_EQ(timer1.out, ToWindows1252(makecode(TimerSetup{.timerNumber = 1,
                                                            .prescaler = 1,
                                                            .crystalHz = 16000000,
                                                            .preload = 0,
                                                            .beeper = true,
                                                            .mode = TimerMode::Compare,
                                                            .compareValue = 15999})));

    const Outcome utf8 =
        RunCommand(RunTimerCommand, {"--utf8", "--vergleich", "--programm", "16", "1000"});
    EXPECT_EQ(utf8.exitStatus, 0);
    EXPECT_EQ(utf8.out, makecode(timer0));
}

// --baud reaches the listing's $baud row, in both modes, the beeper too;
// the rest of the listing is the one of 9600 Baud.
TEST(TimerProgram, WritesTheChosenBaudRate) {
    TimerSetup setup{
        .timerNumber = 0, .prescaler = 64, .crystalHz = 16000000, .preload = 6, .beeper = false};
    const Outcome standard = RunCommand(RunTimerCommand, {"--programm", "16", "1000"});
    const Outcome faster =
        RunCommand(RunTimerCommand, {"--programm", "--baud", "19200", "16", "1000"});
    EXPECT_EQ(faster.exitStatus, 0);
    EXPECT_EQ(faster.err, "");
    setup.baud = 19200;
    EXPECT_EQ(faster.out, ToWindows1252(makecode(setup)));
    std::string expected = standard.out;
    const std::string row = "\r\n$baud = 9600\r\n";
    ASSERT_NE(expected.find(row), std::string::npos);
    expected.replace(expected.find(row), row.size(), "\r\n$baud = 19200\r\n");
    EXPECT_EQ(faster.out, expected);

    // A rate that does not work is written all the same: the program is the
    // user's, the line beside the figures says what works.
    const Outcome compare = RunCommand(
        RunTimerCommand, {"--vergleich", "--piepser", "--baud=115200", "--programm", "16", "1000"});
    EXPECT_EQ(compare.exitStatus, 0);
    EXPECT_EQ(compare.out, ToWindows1252(makecode(TimerSetup{.timerNumber = 0,
                                                             .prescaler = 64,
                                                             .crystalHz = 16000000,
                                                             .preload = 0,
                                                             .beeper = true,
                                                             .mode = TimerMode::Compare,
                                                             .compareValue = 249,
                                                             .baud = 115200})));
}

// A compare setting that the program cannot serve gives no program.
TEST(TimerProgram, NothingWhenTheCompareModeIsTooFast) {
    const Outcome run = RunCommand(RunTimerCommand, {"--programm", "--vergleich", "16", "1000000"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Said(CompareTooFastMessage(16, 16.0, 16000000)));
}

// Without --programm, --utf8 changes nothing: the results are UTF-8 anyway.
TEST(TimerProgram, Utf8AloneLeavesTheResults) {
    const Outcome plain = RunCommand(RunTimerCommand, {"16", "1000"});
    const Outcome utf8 = RunCommand(RunTimerCommand, {"16", "--utf8", "1000"});
    EXPECT_EQ(utf8.exitStatus, 0);
    EXPECT_EQ(utf8.out, plain.out);
    EXPECT_NE(utf8.out.find("Genauest mögliche Frequenz in Hz: 1000\n"), std::string::npos);
}

TEST(TimerProgram, NothingWhenNoSettingFits) {
    const Outcome run = RunCommand(RunTimerCommand, {"--programm", "16", "1"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kTooLongForTimer0);
}

}  // namespace
}  // namespace brisko::cli

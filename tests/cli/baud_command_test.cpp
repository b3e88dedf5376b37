// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/baud_command.h"

#include <gtest/gtest.h>

#include <string>

#include "command_case.h"
#include "core/baud_messages.h"
#include "core/calc_error.h"
#include "core/timer_messages.h"

namespace brisko::cli {
namespace {

// The limits the verdicts follow, below every baud table, broken for the terminal.
const std::string kBaudLimits =
    "„passt“: die Abweichung liegt innerhalb der Grenze, die die Datenblätter der\n"
    "ATmega für 8 Datenbits empfehlen, ±2 % bei normaler Geschwindigkeit und ±1,5 %\n"
    "mit U2X. $baud stellt die normale Geschwindigkeit ein.\n";

// The two tables of a crystal: normal speed (what $baud sets), then U2X.
const std::string kBaudTable1MHz =
    "Quarz 1 MHz ($crystal = 1000000)\n"
    "\n"
    "Normale Geschwindigkeit (U2X = 0), wie $baud sie einstellt:\n"
    "                 Erreicht  Abweichung\n"
    "Baudrate  UBRR    in Baud        in %  Bewertung\n"
    "    1200    51   1201,923       +0,16  passt\n"
    "    2400    25   2403,846       +0,16  passt\n"
    "    4800    12   4807,692       +0,16  passt\n"
    "    9600     6   8928,571      -6,994  passt nicht: Grenze ±2 %\n"
    "   14400     3      15625      +8,507  passt nicht: Grenze ±2 %\n"
    "   19200     2  20833,333      +8,507  passt nicht: Grenze ±2 %\n"
    "   28800     1      31250      +8,507  passt nicht: Grenze ±2 %\n"
    "   38400     1      31250      -18,62  passt nicht: Grenze ±2 %\n"
    "   57600     0      62500      +8,507  passt nicht: Grenze ±2 %\n"
    "   76800     0      62500      -18,62  passt nicht: Grenze ±2 %\n"
    "  115200     0      62500     -45,746  passt nicht: Grenze ±2 %\n"
    "  230400     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "  250000     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "  500000     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    " 1000000     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "\n"
    "Doppelte Geschwindigkeit (U2X = 1):\n"
    "                 Erreicht  Abweichung\n"
    "Baudrate  UBRR    in Baud        in %  Bewertung\n"
    "    1200   103   1201,923       +0,16  passt\n"
    "    2400    51   2403,846       +0,16  passt\n"
    "    4800    25   4807,692       +0,16  passt\n"
    "    9600    12   9615,385       +0,16  passt\n"
    "   14400     8  13888,889      -3,549  passt nicht: Grenze ±1,5 %\n"
    "   19200     6  17857,143      -6,994  passt nicht: Grenze ±1,5 %\n"
    "   28800     3      31250      +8,507  passt nicht: Grenze ±1,5 %\n"
    "   38400     2  41666,667      +8,507  passt nicht: Grenze ±1,5 %\n"
    "   57600     1      62500      +8,507  passt nicht: Grenze ±1,5 %\n"
    "   76800     1      62500      -18,62  passt nicht: Grenze ±1,5 %\n"
    "  115200     0     125000      +8,507  passt nicht: Grenze ±1,5 %\n"
    "  230400     0     125000     -45,746  passt nicht: Grenze ±1,5 %\n"
    "  250000     0     125000         -50  passt nicht: Grenze ±1,5 %\n"
    "  500000     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    " 1000000     -          -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "\n" +
    kBaudLimits;
const std::string kBaudTable3_6864MHz =
    "Quarz 3,6864 MHz ($crystal = 3686400)\n"
    "\n"
    "Normale Geschwindigkeit (U2X = 0), wie $baud sie einstellt:\n"
    "                Erreicht  Abweichung\n"
    "Baudrate  UBRR   in Baud        in %  Bewertung\n"
    "    1200   191      1200           0  passt\n"
    "    2400    95      2400           0  passt\n"
    "    4800    47      4800           0  passt\n"
    "    9600    23      9600           0  passt\n"
    "   14400    15     14400           0  passt\n"
    "   19200    11     19200           0  passt\n"
    "   28800     7     28800           0  passt\n"
    "   38400     5     38400           0  passt\n"
    "   57600     3     57600           0  passt\n"
    "   76800     2     76800           0  passt\n"
    "  115200     1    115200           0  passt\n"
    "  230400     0    230400           0  passt\n"
    "  250000     0    230400       -7,84  passt nicht: Grenze ±2 %\n"
    "  500000     -         -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    " 1000000     -         -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "\n"
    "Doppelte Geschwindigkeit (U2X = 1):\n"
    "                Erreicht  Abweichung\n"
    "Baudrate  UBRR   in Baud        in %  Bewertung\n"
    "    1200   383      1200           0  passt\n"
    "    2400   191      2400           0  passt\n"
    "    4800    95      4800           0  passt\n"
    "    9600    47      9600           0  passt\n"
    "   14400    31     14400           0  passt\n"
    "   19200    23     19200           0  passt\n"
    "   28800    15     28800           0  passt\n"
    "   38400    11     38400           0  passt\n"
    "   57600     7     57600           0  passt\n"
    "   76800     5     76800           0  passt\n"
    "  115200     3    115200           0  passt\n"
    "  230400     1    230400           0  passt\n"
    "  250000     1    230400       -7,84  passt nicht: Grenze ±1,5 %\n"
    "  500000     0    460800       -7,84  passt nicht: Grenze ±1,5 %\n"
    " 1000000     -         -           -  nicht möglich: UBRR wäre -1, mindestens 0\n"
    "\n" +
    kBaudLimits;

// One rate: each figure on a line of its own, and where it does not work the
// timer window's line with the nearest rate that does.
const std::string kBaud115200At16MHz =
    "Quarz 16 MHz ($crystal = 16000000)\n"
    "\n"
    "Baudrate: 115200\n"
    "UBRR: 8\n"
    "Erreicht in Baud: 111111,111\n"
    "Abweichung in %: -3,549\n"
    "Bewertung: passt nicht: Grenze ±2 %\n"
    "\n"
    "UBRR mit U2X: 16\n"
    "Erreicht mit U2X in Baud: 117647,059\n"
    "Abweichung mit U2X in %: +2,124\n"
    "Bewertung mit U2X: passt nicht: Grenze ±1,5 %\n"
    "\n"
    "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht\n"
    "zuverlässig. 76800 Baud: +0,16 %.\n"
    "\n" +
    kBaudLimits;
const std::string kBaud9600At3_6864MHz =
    "Quarz 3,6864 MHz ($crystal = 3686400)\n"
    "\n"
    "Baudrate: 9600\n"
    "UBRR: 23\n"
    "Erreicht in Baud: 9600\n"
    "Abweichung in %: 0\n"
    "Bewertung: passt\n"
    "\n"
    "UBRR mit U2X: 47\n"
    "Erreicht mit U2X in Baud: 9600\n"
    "Abweichung mit U2X in %: 0\n"
    "Bewertung mit U2X: passt\n"
    "\n" +
    kBaudLimits;

const CommandCase kBaudCases[] = {
    {"Table1MHz", RunBaudCommand, {"1"}, 0, kBaudTable1MHz, ""},
    {"Table3_6864MHz", RunBaudCommand, {"3,6864"}, 0, kBaudTable3_6864MHz, ""},
    // Typed as in ComboQuarz: a point is a comma.
    {"TableCrystalWithAPoint", RunBaudCommand, {"3.6864"}, 0, kBaudTable3_6864MHz, ""},
    {"OneRateThatDoesNotWork", RunBaudCommand, {"16", "115200"}, 0, kBaud115200At16MHz, ""},
    {"OneRateThatWorks", RunBaudCommand, {"3.6864", "9600"}, 0, kBaud9600At3_6864MHz, ""},
    {"OneRateAfterOptionsEnd", RunBaudCommand, {"--", "16", "115200"}, 0, kBaud115200At16MHz, ""},
    {"RateZero", RunBaudCommand, {"16", "0"}, 1, "", Said(NotPositiveBaudMessage())},
    {"RateNegative", RunBaudCommand, {"16", "-9600"}, 1, "", Said(NotPositiveBaudMessage())},
    {"RateNotWhole", RunBaudCommand, {"16", "9600,5"}, 1, "", Said(NotPositiveBaudMessage())},
    // A point is a comma in every number of brisko-cli, so no digit group.
    {"RateWithAPoint", RunBaudCommand, {"16", "115.200"}, 1, "", Said(NotPositiveBaudMessage())},
    {"RateNoNumber", RunBaudCommand, {"16", "schnell"}, 1, "", Failed(CalcErrorKind::TypeMismatch)},
    {"RateTooLarge", RunBaudCommand, {"16", "2147483648"}, 1, "", Failed(CalcErrorKind::Overflow)},
    {"CrystalNegative", RunBaudCommand, {"-16"}, 1, "", Said(NegativeCrystalMessage())},
    {"CrystalOfZeroHz", RunBaudCommand, {"0,0000004"}, 1, "", Said(CrystalRoundsToZeroHzMessage())},
    {"CrystalOfZero", RunBaudCommand, {"0", "9600"}, 1, "", Failed(CalcErrorKind::DivisionByZero)},
    {"CrystalNoNumber", RunBaudCommand, {"16MHz"}, 1, "", Failed(CalcErrorKind::TypeMismatch)},
    // The crystal is read first.
    {"CrystalBeforeTheRate", RunBaudCommand, {"-1", "0"}, 1, "", Said(NegativeCrystalMessage())},
};
INSTANTIATE_TEST_SUITE_P(Baud, CommandTest, testing::ValuesIn(kBaudCases),
                         [](const auto& info) { return info.param.name; });

// A verdict too long for what the columns before it leave is broken there,
// its second line under its first.
TEST(BaudTable, BreaksAVerdictBelowItsColumn) {
    const Outcome run = RunCommand(RunBaudCommand, {"100"});
    EXPECT_EQ(run.exitStatus, 0);
    std::string rows =
        "Baudrate  UBRR         Baud        in %  Bewertung\n"
        "    1200     -            -           -  nicht möglich: UBRR wäre 5207,\n";
    rows += std::string(41, ' ');
    rows +=
        "höchstens 4095\n"
        "    2400  2603     2400,154      +0,006  passt\n";
    EXPECT_NE(run.out.find(rows), std::string::npos) << run.out;
}

}  // namespace
}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "expect_calc_error.h"

namespace brisko {
namespace {

// The line beside the timer window's results: the program's rate at normal
// speed, as `$baud` sets it, and the nearest standard rate that works.
TEST(BaudRateNote, SaysHowFarTheProgramsRateIsOffAndWhatWorks) {
    struct NoteCase {
        double crystalMHz;
        std::int32_t crystalHz;
        std::int32_t baud;
        std::string note;
    };
    const NoteCase cases[] = {
        {1, 1000000, 9600,
         "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. "
         "4800 Baud: +0,16 %."},
        {16, 16000000, 115200,
         "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht zuverlässig. "
         "76800 Baud: +0,16 %."},
        // The crystal as typed; the nearest rate exact.
        {7.3728, 7372800, 250000,
         "Mit 7,3728 MHz weicht 250000 Baud um -7,84 % ab; RS232 arbeitet so nicht zuverlässig. "
         "230400 Baud: 0 %."},
        {1, 1000000, 1000000,
         "Mit 1 MHz lässt sich 1000000 Baud nicht einstellen (UBRR wäre -1, mindestens 0); "
         "RS232 arbeitet so nicht. 4800 Baud: +0,16 %."},
        {100, 100000000, 1200,
         "Mit 100 MHz lässt sich 1200 Baud nicht einstellen (UBRR wäre 5207, höchstens 4095); "
         "RS232 arbeitet so nicht. 2400 Baud: +0,006 %."},
        {0.01, 10000, 9600,
         "Mit 0,01 MHz lässt sich 9600 Baud nicht einstellen (UBRR wäre -1, mindestens 0); "
         "RS232 arbeitet so nicht. Keine der üblichen Baudraten passt zu diesem Quarz."},
        // +0,16 % with U2X, which `$baud` does not set.
        {2, 2000000, 19200,
         "Mit 2 MHz weicht 19200 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. "
         "9600 Baud: +0,16 %."},
        // Within the limit: no line.
        {8, 8000000, 9600, ""},
        {3.6864, 3686400, 9600, ""},
        {1, 1000000, 4800, ""},
    };
    for (const NoteCase& c : cases) {
        EXPECT_EQ(BaudRateNote(c.crystalMHz, c.crystalHz, c.baud), c.note) << c.crystalHz;
    }
    EXPECT_CALC_ERROR(BaudRateNote(0, 0, 9600), CalcErrorKind::DivisionByZero);
}

TEST(BaudTableCaption, NamesTheCrystalAsTypedAndAsTheProgramNamesIt) {
    EXPECT_EQ(BaudTableCaption(3.6864, 3686400), "Quarz 3,6864 MHz ($crystal = 3686400)");
    EXPECT_EQ(BaudTableCaption(16.0000004, 16000000), "Quarz 16,0000004 MHz ($crystal = 16000000)");
    EXPECT_EQ(BaudLimitsHint(),
              "„passt“: die Abweichung liegt innerhalb der Grenze, die die Datenblätter der "
              "ATmega für 8 Datenbits empfehlen, ±2 % bei normaler Geschwindigkeit und ±1,5 % "
              "mit U2X. $baud stellt die normale Geschwindigkeit ein.");
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/e_series.h"

namespace brisko {
namespace {

// The whole text is compared, including the \r that parts the statement of the fault from the
// advice after it.
TEST(DividerDesignMessages, SayWhatIsWrongAndWhatToDo) {
    EXPECT_EQ(WantedVoltageOutsideMessage(),
              "Die gewünschte Spannung muss zwischen 0 und der Eingangsspannung liegen!\rGenau 0 "
              "oder genau die Eingangsspannung liefert kein Spannungsteiler aus zwei "
              "Widerständen.");
    // The name is quoted exactly as it was passed in.
    EXPECT_EQ(UnknownSeriesMessage("E7"),
              "Die Reihe „E7“ gibt es nicht!\rBitte E6, E12, E24, E48 oder E96 wählen.");
    EXPECT_EQ(RangeReversedMessage(),
              "Der kleinste Gesamtwiderstand ist größer als der größte!\rBitte den Bereich von "
              "klein nach groß angeben, zum Beispiel 1000 bis 100000 Ohm.");
}

// The range as typed, and the totals that the series reaches at all.
TEST(DividerDesignMessages, NoPairInRangeNamesTheRangeAndTheSeriesTotals) {
    // The reachable totals are twice the smallest and twice the largest value of the series: 10 +
    // 10 is 20 Ω, and 9,1 MΩ + 9,1 MΩ is 18200000 Ω.
    EXPECT_EQ(NoPairInRangeMessage(ESeries::E24, 20.5, 20.9),
              "Keine zwei Widerstände der Reihe E24 ergeben zusammen 20,5 bis 20,9 Ohm!\rZwei "
              "Widerstände der Reihe ergeben zusammen 20 bis 18200000 Ohm, aber nicht jeden Wert "
              "dazwischen.");
    // Equal bounds turn "bis" into "genau", and 1e9 has to appear in plain digits, without an
    // exponent. The upper total for E96 is 2 × 9760000 Ω.
    EXPECT_EQ(NoPairInRangeMessage(ESeries::E96, 1e9, 1e9),
              "Keine zwei Widerstände der Reihe E96 ergeben zusammen genau 1000000000 Ohm!\rZwei "
              "Widerstände der Reihe ergeben zusammen 20 bis 19520000 Ohm, aber nicht jeden Wert "
              "dazwischen.");
}

}  // namespace
}  // namespace brisko

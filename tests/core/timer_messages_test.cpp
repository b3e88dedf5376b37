// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/timer_search.h"

namespace brisko {
namespace {

TEST(NoTimerSettingMessage, NamesTheLongestIntervalAndTheTimer1Hint) {
    // Timer0 overflows after at most 256 ticks; with prescaler 1024 at 16 MHz that is 256 * 1024 /
    // 16 = 16384 us. One interrupt per second needs 1000 ms, which Timer1 with its 65536 ticks can
    // reach, hence the hint.
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 1, 0)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden !  Versuch "
              "es mit dem 16 Bit Timer1 !");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 0.1, 1)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 4194,304 Millisekunden!");
    // 0.01/s is an interval of 100 s, beyond the 4194.304 ms of Timer1 as well, so the hint would
    // mislead and is left out.
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 0.01, 0)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden!");
}

TEST(NoTimerSettingMessage, TellsATooShortIntervalFromATooLongOne) {
    // 40000000/s at 16 MHz is 0.4 clocks per interrupt, which rounds to zero ticks even with
    // prescaler 1.
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 40000000, 0)),
              "So viele Timer-Interrupts pro Sekunde lassen sich mit diesem Quarz nicht "
              "erzeugen!\rDie höchste erreichbare Frequenz beträgt 16000000 Hz (ein Timertakt "
              "ohne Teiler).");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, -5, 1)),
              "Die Anzahl der Interrupts pro Sekunde muss größer als 0 sein!");
}

// The press refuses these crystals before it searches; a search made on one
// all the same is told in the same words, none of them untrue.
TEST(NoTimerSettingMessage, NamesACrystalThatNoSearchCanUse) {
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(-16, 5, 1)), NegativeCrystalMessage());
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(0.0000004, 1, 0)),
              CrystalRoundsToZeroHzMessage());
    EXPECT_EQ(CrystalRoundsToZeroHzMessage(),
              "Die Quarzfrequenz ist so klein, dass sie auf ganze Hertz gerundet 0 Hz ergibt!\r"
              "Bitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.");
}

TEST(NoTimerSettingMessage, SaysWhenNoCandidateIsAccurateEnough) {
    // The interval is 6.5846 s. Prescaler 1024 rounds 100.47 ticks to 100, which is 6.5536 s and
    // 31000 us off; prescaler 256 would need about 402 ticks, more than Timer0 has.
    const TimerSearchResult r = FindTimerSetting(0.015625, 0.1518695137138171, 0);
    ASSERT_EQ(r.chosen, -1);
    // rfind from position 0 can match only at the start, so this compares the beginning and leaves
    // the rest of the message open.
    EXPECT_EQ(NoTimerSettingMessage(r).rfind("Keine Timer-Einstellung erreicht die nötige "
                                             "Genauigkeit!",
                                             0),
              0u);
}

}  // namespace
}  // namespace brisko

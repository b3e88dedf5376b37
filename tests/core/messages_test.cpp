#include "messages.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(NoTimerSettingMessage, NamesTheLongestIntervalAndTheTimer1Hint) {
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 1, 0)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden !  Versuch "
              "es mit dem 16 Bit Timer1 !");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 0.1, 1)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 4194,304 Millisekunden!");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 0.01, 0)),
              "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
              "generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden!");
}

TEST(NoTimerSettingMessage, TellsATooShortIntervalFromATooLongOne) {
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, 40000000, 0)),
              "So viele Timer-Interrupts pro Sekunde lassen sich mit diesem Quarz nicht "
              "erzeugen!\rDie höchste erreichbare Frequenz beträgt 16000000 Hz (ein Timertakt "
              "ohne Teiler).");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(16, -5, 1)),
              "Die Anzahl der Interrupts pro Sekunde muss größer als 0 sein!");
    EXPECT_EQ(NoTimerSettingMessage(FindTimerSetting(-16, 5, 1)),
              "Die Quarzfrequenz muss größer als 0 sein!");
}

TEST(NoTimerSettingMessage, SaysWhenNoCandidateIsAccurateEnough) {
    const TimerSearchResult r = FindTimerSetting(0.015625, 0.1518695137138171, 0);
    ASSERT_EQ(r.chosen, -1);
    EXPECT_EQ(NoTimerSettingMessage(r).rfind("Keine Timer-Einstellung erreicht die nötige "
                                             "Genauigkeit!",
                                             0),
              0u);
}

TEST(ErrorMessage, NamesEveryKind) {
    for (auto kind :
         {CalcErrorKind::TypeMismatch, CalcErrorKind::Overflow, CalcErrorKind::DivisionByZero,
          CalcErrorKind::InvalidOperation, CalcErrorKind::SubscriptOutOfRange}) {
        const std::string text = ErrorMessage(kind);
        EXPECT_NE(text.find("(Fehlerart: " + std::string(KindName(kind)) + ")"), std::string::npos)
            << text;
    }
    EXPECT_EQ(ErrorMessage(CalcErrorKind::DivisionByZero),
              "Rechenfehler: Division durch null.\r(Fehlerart: DivisionByZero)");
}

}  // namespace
}  // namespace brisko

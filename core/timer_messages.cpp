// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_messages.h"

#include "core/number_text.h"

namespace brisko {
namespace {

// "62 bis 64", or one figure where both ends are the same.
template <typename Figure>
std::string Range(Figure low, Figure high) {
    // The ends are not sorted here; the caller passes the lower one first.
    std::string text = ToText(low);
    if (low != high) {
        text += " bis ";
        text += ToText(high);
    }
    return text;
}

// The most interrupts a second that the program serves with this crystal.
std::string ServedRate(double crystalMHz, std::int32_t crystalHz) {
    // The crystal is named in MHz as it was read, but the rate is worked out from the whole hertz.
    return "Mit " + ToText(crystalMHz) + " MHz schafft das Programm höchstens etwa " +
           ToText(ServedInterruptsPerSecond(crystalHz)) + " Interrupts pro Sekunde";
}

}  // namespace

std::string TimerModeName(TimerMode mode) {
    return mode == TimerMode::Compare ? "Vergleich (CTC)" : "Überlauf";
}

std::string CompareTooFastMessage(std::int32_t intervalCycles, double crystalMHz,
                                  std::int32_t crystalHz) {
    return "Im Vergleichsmodus käme alle " + ToText(intervalCycles) +
           " Takte ein Interrupt, aber jeder Interrupt braucht mit Aufruf und Interruptroutine "
           "allein etwa " +
           ToText(kInterruptCycles) + " Takte!\r" + ServedRate(crystalMHz, crystalHz) + ".";
}

std::string OverflowChipNote(const OverflowChipTiming& chip, double crystalMHz,
                             std::int32_t crystalHz) {
    // Comes before the test for lost ticks: a program that cannot keep up gets this text alone,
    // without the rates and deviations below.
    if (!chip.keepsUp) {
        return "Am Chip kommt dieses Programm nicht mit: der Timer läuft schon alle " +
               Range(chip.shortest.cycles, chip.longest.cycles) +
               " Takte über, aber jeder Interrupt braucht mit Aufruf und Interruptroutine allein "
               "etwa " +
               ToText(kInterruptCycles) + " Takte. " + ServedRate(crystalMHz, crystalHz) +
               ", und das nur im Vergleichsmodus (CTC).";
    }
    if (!chip.LosesTicks()) {
        return "";
    }
    // The longest interval has the lower rate: low to high, as one reads a range.
    const ChipInterval& low = chip.longest;
    // The shortest interval gives the highest rate, so from here on `low` and `high` refer to the
    // rate and not to the length of the interval.
    const ChipInterval& high = chip.shortest;
    std::string text = "Am Chip erreicht dieses Programm ";
    // With equal rates at both ends one figure is enough, and the deviation of `low` stands for
    // both. The bracket opened in either branch is closed by the text appended after them.
    if (low.frequencyHz == high.frequencyHz) {
        text += "etwa " + ToText(low.frequencyHz) + " Hz (" + ToSignedText(low.deviationPercent);
    } else {
        // Rates and deviations run in the same direction, so `low` comes first in both ranges.
        text += "zwischen " + ToText(low.frequencyHz) + " und " + ToText(high.frequencyHz) +
                " Hz (" + ToSignedText(low.deviationPercent) + " bis " +
                ToSignedText(high.deviationPercent);
    }
    // Here `high` comes first, the other way round from the rates: a later write of the preload
    // lengthens the interval and lowers the rate, so the smaller delay belongs to the higher rate.
    text += " %): die Interruptroutine setzt die Timervorgabe erst " +
            Range(high.writeCycles, low.writeCycles) +
            " Takte nach dem Überlauf. Genau wird es im Vergleichsmodus (CTC).";
    return text;
}

std::string NoTimerSettingMessage(const TimerSearchResult& result) {
    // Has to be tested first, because `tooShort` and `maxIntervalMs` are only set when there are
    // no candidates. "Or more" in the text matches MayBeChosen, which turns down a deviation of
    // exactly the limit.
    if (!result.candidates.empty()) {
        return "Keine Timer-Einstellung erreicht die nötige Genauigkeit!\rJede mögliche "
               "Einstellung weicht um " +
               ToText(kDeviationLimitUs) + " us oder mehr vom gewünschten Intervall ab.";
    }
    if (result.tooShort) {
        // `tooShort` also covers intervals that are not positive, so these cases are sorted out
        // before the text about too many interrupts. The interval is tested before the crystal, so
        // a negative interval is reported as a wrong count whatever the crystal is.
        if (result.intervalUs < 0.0) {
            return NotPositiveCountMessage();
        }
        // Only a search on a crystal that the timer press refuses gets here.
        if (result.crystalHz < 0) {
            return NegativeCrystalMessage();
        }
        // Without this case the text below would name 0 Hz as the highest frequency that can be
        // reached.
        if (result.crystalHz == 0) {
            return CrystalRoundsToZeroHzMessage();
        }
        // One tick without a prescaler lasts one crystal clock, so the highest rate equals the
        // crystal frequency: 16000000 Hz for a 16 MHz crystal.
        return "So viele Timer-Interrupts pro Sekunde lassen sich mit diesem Quarz nicht "
               "erzeugen!\rDie höchste erreichbare Frequenz beträgt " +
               ToText(result.crystalHz) + " Hz (ein Timertakt ohne Teiler).";
    }
    // What remains is an empty candidate list with an interval that is not too short, so it is too
    // long for the timer and `maxIntervalMs` is set.
    std::string text =
        "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
        "generieren!\rDas maximale Zeitintervall beträgt ";
    text += ToText(result.maxIntervalMs);
    // The hint only changes the end of the sentence; the longest interval named before it is that
    // of the timer searched.
    text += result.timer1Hint ? " Millisekunden !  Versuch es mit dem 16 Bit Timer1 !"
                              : " Millisekunden!";
    return text;
}

std::string NotPositiveCountMessage() {
    return "Die Anzahl der Interrupts pro Sekunde muss größer als 0 sein!";
}

std::string NegativeCrystalMessage() {
    return "Die Quarzfrequenz darf nicht negativ sein!\rBitte eine Frequenz in MHz eingeben, "
           "zum Beispiel 16 oder 7,3728.";
}

// Meant for a crystal above zero that is lost in rounding: 0,0000004 MHz is 0,4 Hz and becomes 0.
std::string CrystalRoundsToZeroHzMessage() {
    return "Die Quarzfrequenz ist so klein, dass sie auf ganze Hertz gerundet 0 Hz ergibt!\r"
           "Bitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.";
}

}  // namespace brisko

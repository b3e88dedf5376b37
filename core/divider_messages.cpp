// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_messages.h"

#include "core/number_text.h"

namespace brisko {

std::string ShortCircuitMessage() {
    return "Das ist ein Kurzschluss :-)";
}

std::string WantedVoltageOutsideMessage() {
    return "Die gewünschte Spannung muss zwischen 0 und der Eingangsspannung liegen!\rGenau 0 "
           "oder genau die Eingangsspannung liefert kein Spannungsteiler aus zwei Widerständen.";
}

std::string UnknownSeriesMessage(std::string_view typed) {
    return "Die Reihe „" + std::string(typed) +
           "“ gibt es nicht!\rBitte E6, E12, E24, E48 oder E96 wählen.";
}

std::string RangeReversedMessage() {
    return "Der kleinste Gesamtwiderstand ist größer als der größte!\rBitte den Bereich von "
           "klein nach groß angeben, zum Beispiel 1000 bis 100000 Ohm.";
}

std::string NoPairInRangeMessage(ESeries series, double min, double max) {
    const auto values = ESeriesValues(series);
    std::string text = "Keine zwei Widerstände der Reihe " + std::string(ESeriesName(series)) +
                       " ergeben zusammen ";
    text += min == max ? "genau " + ToText(min) : ToText(min) + " bis " + ToText(max);
    text += " Ohm!\rZwei Widerstände der Reihe ergeben zusammen " +
            ToText(ToOhm(2 * values.front())) + " bis " + ToText(ToOhm(2 * values.back())) +
            " Ohm, aber nicht jeden Wert dazwischen.";
    return text;
}

std::string WantedVoltageMissingHint() {
    return "Bitte die gewünschte Spannung eingeben, dann zeigt die Tabelle die zehn besten Paare.";
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_messages.h"

#include "core/baud_rate.h"
#include "core/number_text.h"

namespace brisko {

std::string NotPositiveBaudMessage() {
    return "Die Baudrate muss eine ganze Zahl größer als 0 sein!\rBitte eine Baudrate eingeben, "
           "zum Beispiel 9600 oder 115200.";
}

std::string UbrrOutOfRangeText(std::int32_t ubrr) {
    return "UBRR wäre " + ToText(ubrr) +
           (ubrr < 0 ? std::string(", mindestens 0") : ", höchstens " + ToText(kUbrrMax));
}

std::string BaudRateNote(double crystalMHz, std::int32_t crystalHz, std::int32_t baud) {
    const BaudRateCheck check = CheckBaudRate(crystalHz, baud);
    if (Works(check.normal)) {
        return "";
    }
    std::string text = "Mit " + ToText(crystalMHz) + " MHz ";
    if (check.normal.actual) {
        text += "weicht " + ToText(baud) + " Baud um " +
                ToSignedText(check.normal.actual->errorPercent) +
                " % ab; RS232 arbeitet so nicht zuverlässig.";
    } else {
        text += "lässt sich " + ToText(baud) + " Baud nicht einstellen (" +
                UbrrOutOfRangeText(check.normal.ubrr) + "); RS232 arbeitet so nicht.";
    }
    if (const auto nearest = NearestWorkingBaudRate(crystalHz, baud)) {
        // Appended piece by piece: MinGW's GCC 12 warns about " " + a
        // string here (-Wrestrict), as in ToSignedText.
        text += ' ';
        text += ToText(nearest->baud);
        text += " Baud: " + ToSignedText(nearest->normal.actual->errorPercent) + " %.";
    } else {
        text += " Keine der üblichen Baudraten passt zu diesem Quarz.";
    }
    return text;
}

std::string BaudTableCaption(double crystalMHz, std::int32_t crystalHz) {
    return "Quarz " + ToText(crystalMHz) + " MHz ($crystal = " + ToText(crystalHz) + ")";
}

std::string BaudLimitsHint() {
    return "„passt“: die Abweichung liegt innerhalb der Grenze, die die Datenblätter der ATmega "
           "für 8 Datenbits empfehlen, ±" +
           ToText(kBaudErrorLimitNormal) + " % bei normaler Geschwindigkeit und ±" +
           ToText(kBaudErrorLimitDouble) +
           " % mit U2X. $baud stellt die normale Geschwindigkeit ein.";
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "messages.h"

#include <array>
#include <charconv>

#include "number_text.h"

namespace brisko {
namespace {

// "62 bis 64", or one figure where both ends are the same.
template <typename Figure>
std::string Range(Figure low, Figure high) {
    std::string text = ToText(low);
    if (low != high) {
        text += " bis ";
        text += ToText(high);
    }
    return text;
}

// The most interrupts a second that the program serves with this crystal.
std::string ServedRate(double crystalMHz, std::int32_t crystalHz) {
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
    const ChipInterval& high = chip.shortest;
    std::string text = "Am Chip erreicht dieses Programm ";
    if (low.frequencyHz == high.frequencyHz) {
        text += "etwa " + ToText(low.frequencyHz) + " Hz (" + ToSignedText(low.deviationPercent);
    } else {
        text += "zwischen " + ToText(low.frequencyHz) + " und " + ToText(high.frequencyHz) +
                " Hz (" + ToSignedText(low.deviationPercent) + " bis " +
                ToSignedText(high.deviationPercent);
    }
    text += " %): die Interruptroutine setzt die Timervorgabe erst " +
            Range(high.writeCycles, low.writeCycles) +
            " Takte nach dem Überlauf. Genau wird es im Vergleichsmodus (CTC).";
    return text;
}

std::string ErrorMessage(CalcErrorKind kind) {
    std::string text = "Rechenfehler: ";
    switch (kind) {
        case CalcErrorKind::TypeMismatch:
            text += "Die Eingabe ist keine gültige Zahl.";
            break;
        case CalcErrorKind::Overflow:
            text += "Ein Wert ist zu groß für die Rechnung oder ihr Ergebnis.";
            break;
        case CalcErrorKind::DivisionByZero:
            text += "Division durch null.";
            break;
        case CalcErrorKind::InvalidOperation:
            text += "Die Rechnung hat kein bestimmtes Ergebnis.";
            break;
        case CalcErrorKind::SubscriptOutOfRange:
            text += "Ein Tabellenindex liegt außerhalb der Tabelle.";
            break;
    }
    text += "\r(Fehlerart: ";
    text += KindName(kind);
    text += ")";
    return text;
}

std::string NoTimerSettingMessage(const TimerSearchResult& result) {
    if (!result.candidates.empty()) {
        return "Keine Timer-Einstellung erreicht die nötige Genauigkeit!\rJede mögliche "
               "Einstellung weicht um " +
               ToText(kDeviationLimitUs) + " us oder mehr vom gewünschten Intervall ab.";
    }
    if (result.tooShort) {
        if (result.intervalUs < 0.0) {
            return NotPositiveCountMessage();
        }
        // Only a search on a crystal that the timer press refuses gets here.
        if (result.crystalHz < 0) {
            return NegativeCrystalMessage();
        }
        if (result.crystalHz == 0) {
            return CrystalRoundsToZeroHzMessage();
        }
        return "So viele Timer-Interrupts pro Sekunde lassen sich mit diesem Quarz nicht "
               "erzeugen!\rDie höchste erreichbare Frequenz beträgt " +
               ToText(result.crystalHz) + " Hz (ein Timertakt ohne Teiler).";
    }
    std::string text =
        "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
        "generieren!\rDas maximale Zeitintervall beträgt ";
    text += ToText(result.maxIntervalMs);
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

std::string CrystalRoundsToZeroHzMessage() {
    return "Die Quarzfrequenz ist so klein, dass sie auf ganze Hertz gerundet 0 Hz ergibt!\r"
           "Bitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.";
}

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

namespace {

// `before`, the detail in quotation marks and `after`; `unnamed` where the
// detail is empty.
std::string Naming(const std::string& detail, std::string_view before, std::string_view after,
                   std::string_view unnamed) {
    if (detail.empty()) {
        return std::string(unnamed);
    }
    return std::string(before) + "„" + detail + "“" + std::string(after);
}

// Whether the program was writing or reading when the system refused.
enum class Direction { Write, Read };

// The one table of reasons, for writes and reads alike. A kind means the
// same in both; where its sentence names the stream or what was being done,
// a read's names the input and reading.
std::string FailureReason(const IoFailure& failure, Direction direction) {
    const bool read = direction == Direction::Read;
    switch (failure.problem) {
        case IoProblem::IsFolder:
            return read ? "Die Standardeingabe ist ein Ordner."
                        : "Unter diesem Namen gibt es schon einen Ordner.";
        case IoProblem::NotAFile:
            return "Unter diesem Namen gibt es schon etwas anderes als eine gewöhnliche Datei.";
        case IoProblem::NotAFolder:
            return Naming(failure.detail, "", " ist eine Datei und kein Ordner.",
                          "Ein Ordner auf dem Weg dorthin ist eine Datei.");
        case IoProblem::MissingFolder:
            return Naming(failure.detail, "Den Ordner ", " gibt es nicht.",
                          "Einen Ordner auf dem Weg dorthin gibt es nicht.");
        case IoProblem::FolderTakesNoFiles:
            return Naming(failure.detail, "Im Ordner ", " lassen sich keine neuen Dateien anlegen.",
                          "In diesem Ordner lassen sich keine neuen Dateien anlegen.");
        case IoProblem::DiskFull:
            return "Auf dem Datenträger ist nicht genug Platz.";
        case IoProblem::QuotaExceeded:
            return "Ihr Speicherkontingent auf dem Datenträger ist aufgebraucht.";
        case IoProblem::FileTooLarge:
            return "Die Datei ist zu groß.";
        case IoProblem::NameTooLong:
            return "Der Dateiname oder der Pfad ist zu lang.";
        case IoProblem::InvalidName:
            return "Der Dateiname ist ungültig oder enthält Zeichen, die dort nicht erlaubt sind.";
        case IoProblem::Rejected:
            return "Das Ziel nimmt einen solchen Namen oder solche Daten nicht an.";
        case IoProblem::NoPermission:
            return read ? "Sie haben keine Berechtigung, von dort zu lesen."
                        : "Sie haben keine Berechtigung, dort zu schreiben.";
        case IoProblem::ReadOnly:
            return "Der Datenträger ist schreibgeschützt.";
        case IoProblem::TooManyLinks:
            return "Der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis.";
        case IoProblem::InUse:
            return "Die Datei wird gerade von einem anderen Programm oder vom System benutzt.";
        case IoProblem::DeviceError:
            return "Das Gerät meldet einen Ein-/Ausgabefehler.";
        case IoProblem::TooManyOpenFiles:
            return "Es sind zu viele Dateien gleichzeitig geöffnet.";
        case IoProblem::OutOfMemory:
            return "Der Arbeitsspeicher reicht nicht aus.";
        case IoProblem::PipeClosed:
            return "Das Programm am anderen Ende der Pipe liest nicht mehr.";
        case IoProblem::Closed:
            return read ? "Die Standardeingabe ist geschlossen."
                        : "Die Standardausgabe ist geschlossen.";
        case IoProblem::Other:
            break;
    }
    if (failure.code == 0) {
        return "Das System nennt keinen Grund.";
    }
    std::array<char, 24> number{};
    const auto end = std::to_chars(number.data(), number.data() + number.size(), failure.code).ptr;
    std::string text = "Das System meldet den Fehler ";
    text.append(number.data(), end);
    if (!failure.systemText.empty()) {
        text += " („" + failure.systemText + "“)";
    }
    text += '.';
    return text;
}

}  // namespace

std::string WriteFailureReason(const IoFailure& failure) {
    return FailureReason(failure, Direction::Write);
}

std::string ReadFailureReason(const IoFailure& failure) {
    return FailureReason(failure, Direction::Read);
}

std::string SaveFailedMessage(std::string_view file, const IoFailure& failure) {
    return "Die Datei „" + std::string(file) + "“ konnte nicht gespeichert werden.\r" +
           WriteFailureReason(failure);
}

std::string WriteFailedMessage(const IoFailure& failure) {
    return "Die Ausgabe konnte nicht geschrieben werden: " + WriteFailureReason(failure);
}

std::string ReadFailedMessage(const IoFailure& failure) {
    return "Die Eingabe konnte nicht gelesen werden: " + ReadFailureReason(failure);
}

}  // namespace brisko

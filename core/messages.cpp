// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/messages.h"

#include <array>
#include <charconv>

namespace brisko {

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

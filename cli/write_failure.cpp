// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "write_failure.h"

#include <array>
#include <charconv>

namespace brisko::cli {

std::string WriteFailedMessage(const WriteFailure& failure) {
    std::string text = "Die Ausgabe konnte nicht geschrieben werden: ";
    switch (failure.problem) {
        case WriteProblem::DiskFull:
            text += "Kein Platz mehr auf dem Gerät.";
            break;
        case WriteProblem::FileTooLarge:
            text += "Die Datei ist zu groß.";
            break;
        case WriteProblem::Closed:
            text += "Die Standardausgabe ist geschlossen.";
            break;
        case WriteProblem::PipeClosed:
            text += "Das Programm, an das sie weitergeleitet wird, liest nicht mehr.";
            break;
        case WriteProblem::ReadOnly:
            text += "Der Datenträger ist schreibgeschützt.";
            break;
        case WriteProblem::NoPermission:
            text += "Keine Berechtigung zum Schreiben.";
            break;
        case WriteProblem::DeviceError:
            text += "Das Gerät meldet einen Ein-/Ausgabefehler.";
            break;
        case WriteProblem::Other: {
            std::array<char, 24> number{};
            const auto end =
                std::to_chars(number.data(), number.data() + number.size(), failure.code).ptr;
            text += "Das System meldet den Fehler ";
            text.append(number.data(), end);
            text += '.';
            break;
        }
    }
    return text;
}

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "read_failure.h"

#include <array>
#include <charconv>

namespace brisko::cli {

std::string ReadFailedMessage(const ReadFailure& failure) {
    std::string text = "Die Eingabe konnte nicht gelesen werden: ";
    switch (failure.problem) {
        case ReadProblem::Closed:
            text += "Die Standardeingabe ist geschlossen.";
            break;
        case ReadProblem::Folder:
            text += "Die Standardeingabe ist ein Ordner.";
            break;
        case ReadProblem::NoMemory:
            text += "Der Arbeitsspeicher reicht nicht aus.";
            break;
        case ReadProblem::NoPermission:
            text += "Keine Berechtigung zum Lesen.";
            break;
        case ReadProblem::DeviceError:
            text += "Das Gerät meldet einen Ein-/Ausgabefehler.";
            break;
        case ReadProblem::Other: {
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

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include <algorithm>
#include <cstdio>

#include "brisko_version.h"

namespace brisko::ui {
namespace {

// The help. help2man writes the man page brisko.1 from it when the program
// is built (resources/brisko.h2m.in adds what the help does not say) and reads
// its layout: the "Aufruf:" line is the synopsis, "Optionen:" heads the
// options.
constexpr std::string_view kHelp = R"(Aufruf: brisko [--help | --version]

Öffnet das Startfenster von Brisko, dem Berechnungstool für Bastler, die
Platinen mit AVR-Mikrocontrollern bauen und in BASCOM-AVR programmieren. Von
dort aus öffnet man den Timer-Rechner und den Spannungsteiler-Rechner, jeden in
einem Fenster. Das Programm endet, wenn sein letztes Fenster geschlossen wird.

Optionen:
  --help     zeigt diese Hilfe und endet
  --version  zeigt "Brisko" und die Versionsnummer und endet
)";

bool given(std::span<const std::string_view> args, std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

// Through C's stdio, not <iostream>: a translation unit that includes
// <iostream> sets up the standard streams and their locale when the program
// starts, which costs the start window about 300 KiB of libstdc++'s code
// that it never runs again.
int print(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> answerCommandLine(std::span<const std::string_view> args) {
    if (given(args, "--help")) {
        return print(kHelp);
    }
    if (given(args, "--version")) {
        return print("Brisko " BRISKO_VERSION_TEXT "\n");
    }
    return std::nullopt;
}

}  // namespace brisko::ui

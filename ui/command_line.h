// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace brisko::ui {

// What brisko answers on its command line without opening a window: --help
// prints the help, --version "Brisko" and the version, both on standard
// output. Returns the exit status when it answered; nullopt when neither
// option was given, and the program starts as always (Qt takes its own
// options from the command line, the program none). Needs neither Qt nor a
// display, so that help2man can run it on a machine that builds the package.
std::optional<int> answerCommandLine(std::span<const std::string_view> args);

}  // namespace brisko::ui

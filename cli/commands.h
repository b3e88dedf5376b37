// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "exit_status.h"

namespace brisko::cli {

// The human subcommands. `args` are the words after the subcommand's name.
// Results go to `out`, messages to `err`; the return value is the exit status.
// Options start with "--"; every other word, "-50" included, is a number, and
// "--" ends the options.

// timer [--timer 0|1] [--vergleich] [--piepser] [--kandidaten | --programm [--utf8]]
//       QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE
// --vergleich chooses the compare mode (CTC) instead of the overflow mode.
// --programm writes the program in Windows-1252, with --utf8 as generated.
int RunTimerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// teiler SPANNUNG [R1 ... R6], or with --ziel the design of a divider
// (teiler_ziel_command.h)
int RunTeilerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// A message of the windows for a terminal: their line break, a single
// carriage return, becomes a line feed.
std::string TerminalText(std::string_view message);

}  // namespace brisko::cli

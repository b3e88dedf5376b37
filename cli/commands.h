// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "cli/exit_status.h"

namespace brisko::cli {

// The human subcommands. `args` are the words after the subcommand's name.
// Results go to `out`, messages to `err`; the return value is the exit status.
// Options start with "--"; every other word, "-50" included, is a number, and
// "--" ends the options.

// Where standard output goes: a file or a pipe keeps the bytes, a terminal
// (a console on Windows) shows them as text to a person.
enum class OutputTarget { FileOrPipe, Terminal };

// How --programm writes the generated program: in Windows-1252, which the
// BASCOM-AVR IDE reads, or as generated, in UTF-8.
enum class ProgramEncoding { Windows1252, Utf8 };

// Windows-1252 into a file or a pipe; UTF-8 with --utf8 and into a
// terminal, which shows UTF-8 like the rest of the output (a Windows console
// gets it as characters from the standard streams).
ProgramEncoding ChooseProgramEncoding(bool utf8Option, OutputTarget target);

// timer [--timer 0|1] [--vergleich] [--piepser] [--baud BAUD]
//       [--kandidaten | --programm [--utf8]] QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE
// --vergleich chooses the compare mode (CTC) instead of the overflow mode;
// --baud the program's baud rate, read before the press and refused as the
// baud table refuses a typed rate.
// --programm writes the program in the encoding that ChooseProgramEncoding
// picks for `target`; without one, `out` counts as a file.
int RunTimerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                    OutputTarget target);
inline int RunTimerCommand(std::span<const std::string_view> args, std::ostream& out,
                           std::ostream& err) {
    return RunTimerCommand(args, out, err, OutputTarget::FileOrPipe);
}

// teiler SPANNUNG [R1 ... R6], or with --ziel the design of a divider
// (divider_design_command.h). The baud table is baud_command.h's.
int RunDividerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// A message of the windows for a terminal: their line break, a single
// carriage return, becomes a line feed.
std::string TerminalText(std::string_view message);

}  // namespace brisko::cli

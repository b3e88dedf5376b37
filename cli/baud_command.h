// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace brisko::cli {

// baud QUARZ_MHZ [BAUD]: UBRR, the rate reached and its error at normal speed
// and with U2X for the standard baud rates on a crystal, as two tables for a
// terminal, or for the one rate BAUD, with the line that says what works
// instead when it does not. `args` are the words after "baud". Results go to
// `out`, refusals and errors to `err`; the return value is the exit status.
int RunBaudCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace brisko::cli {

// teiler --ziel U_EIN U_AUS [--reihe E24] [--gesamt MIN MAX]: the best pairs
// of standard resistors for a wanted voltage, as a table for a terminal.
// `args` are the words after "teiler", "--ziel" among them. Results go to
// `out`, refusals and errors to `err`; the return value is the exit status.
int RunDividerDesignCommand(std::span<const std::string_view> args, std::ostream& out,
                            std::ostream& err);

}  // namespace brisko::cli

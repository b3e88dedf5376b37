// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string_view>

namespace brisko::cli {

// Reports a command line that brisko-cli does not take, on `err`: the
// problem, how the command is called (`usage`), and where the help is.
// Returns the exit status for it, kExitUsageError.
int UsageError(std::ostream& err, std::string_view problem, std::string_view usage);

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/usage_error.h"

#include <ostream>

#include "cli/exit_status.h"

namespace brisko::cli {

int UsageError(std::ostream& err, std::string_view problem, std::string_view usage) {
    err << "brisko-cli: " << problem << "\nAufruf: " << usage << "\nHilfe: brisko-cli --help\n";
    return kExitUsageError;
}

}  // namespace brisko::cli

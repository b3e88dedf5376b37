// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/usage_error.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/exit_status.h"

namespace brisko::cli {
namespace {

// Every wrong command line, of every subcommand and of the program itself,
// is reported in these three lines.
TEST(UsageError, NamesTheProblemTheUsageAndTheHelp) {
    std::ostringstream err;
    EXPECT_EQ(UsageError(err, "Die Spannung fehlt.", "brisko-cli teiler SPANNUNG"),
              kExitUsageError);
    EXPECT_EQ(err.str(),
              "brisko-cli: Die Spannung fehlt.\n"
              "Aufruf: brisko-cli teiler SPANNUNG\n"
              "Hilfe: brisko-cli --help\n");
}

}  // namespace
}  // namespace brisko::cli

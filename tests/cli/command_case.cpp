// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "command_case.h"

namespace brisko::cli {

// Holds the shared test body for the CommandCase tables: runs a row's command and compares exit
// status and both streams exactly.
TEST_P(CommandTest, PrintsAndExitsAsExpected) {
    const CommandCase& c = GetParam();
    const Outcome run = RunCommand(c.command, c.args);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

}  // namespace brisko::cli

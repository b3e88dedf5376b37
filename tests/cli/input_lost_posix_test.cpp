// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Input that cannot be read, where only POSIX systems can show it: a folder
// as standard input, which a shell opens ("< /tmp") but which gives no bytes.

#include <gtest/gtest.h>

#include <string>

#include "run_cli.h"

namespace {

using brisko::test_support::CliRun;
using brisko::test_support::InputEnd;
using brisko::test_support::RunCli;

TEST(CliInputLost, FolderAsStandardInput) {
    const CliRun run = RunCli({"--jsonl"}, "", {}, {InputEnd::File, testing::TempDir()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "brisko-cli: Die Eingabe konnte nicht gelesen werden: Die Standardeingabe ist ein "
              "Ordner.\n");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Output that cannot be written, where Windows differs: a pipe whose reader
// has ended is an error of the write there, not a signal.

#include <gtest/gtest.h>

#include <string>

#include "run_cli.h"

namespace {

using brisko::test_support::CliRun;
using brisko::test_support::OutputEnd;
using brisko::test_support::RunCli;
using brisko::test_support::Shown;
using brisko::test_support::WritingCalls;

TEST(CliOutputLost, PipeWithoutReader) {
    const std::string lost =
        "brisko-cli: Die Ausgabe konnte nicht geschrieben werden: Das Programm am anderen Ende "
        "der Pipe liest nicht mehr.\n";
    for (const auto& [args, input] : WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::ReaderGone, ""});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, lost) << Shown(args);
    }
}

}  // namespace

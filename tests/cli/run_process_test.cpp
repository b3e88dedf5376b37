// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The process helper itself, with brisko-cli as the program it starts. On
// Windows the arguments travel as one command line that the program's C
// runtime splits again, so blanks, quotes and backslashes must be quoted
// exactly; brisko-cli names an unknown command word for word, which shows
// what arrived.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_process.h"

namespace {

using brisko::test_support::MakeTempFile;
using brisko::test_support::PipedProcess;
using brisko::test_support::RunWithFiles;
using brisko::test_support::StandardFiles;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(RunProcess, ArgumentsArriveUnchanged) {
    const std::vector<std::string> cases[] = {
        {"plain"},
        {"two words"},
        {"tab\tinside"},
        {"  leading and trailing  "},
        {"", "next"},  // an empty argument is one, not none
        {"quote\"inside"},
        {"\""},
        {"\"\""},
        {"back\\slash"},
        {"trailing\\"},
        {"trailing two\\\\"},
        {"\\\""},
        {"a\\\\\"b"},
        {"C:\\Program Files\\Brisko\\", "x"},
        {"%PATH%"},
        {"a&b|c<d>e^f"},
    };
    for (const std::vector<std::string>& args : cases) {
        const StandardFiles files{MakeTempFile(testing::TempDir(), "brisko_args_in"),
                                  MakeTempFile(testing::TempDir(), "brisko_args_out"),
                                  MakeTempFile(testing::TempDir(), "brisko_args_err")};
        ASSERT_FALSE(files.input.empty() || files.output.empty() || files.error.empty());
        const std::optional<int> status = RunWithFiles(BRISKO_CLI_PATH, args, files);
        ASSERT_TRUE(status.has_value()) << "cannot start " << BRISKO_CLI_PATH;
        EXPECT_EQ(*status, 2) << args[0];
        EXPECT_NE(ReadFile(files.error).find("Unbekannter Befehl " + args[0] + ".\n"),
                  std::string::npos)
            << '[' << args[0] << "] " << ReadFile(files.error);
        for (const std::string& path : {files.input, files.output, files.error}) {
            EXPECT_EQ(std::remove(path.c_str()), 0) << path;
        }
    }
}

TEST(RunProcess, TempFilesAreNewAndDistinct) {
    const std::string first = MakeTempFile(testing::TempDir(), "brisko_same");
    const std::string second = MakeTempFile(testing::TempDir(), "brisko_same");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "");
    EXPECT_EQ(std::remove(first.c_str()), 0);
    EXPECT_EQ(std::remove(second.c_str()), 0);
}

TEST(RunProcess, MissingProgram) {
    const std::string missing = std::string(BRISKO_CLI_PATH) + "-missing";
    const StandardFiles files{MakeTempFile(testing::TempDir(), "brisko_missing_in"),
                              MakeTempFile(testing::TempDir(), "brisko_missing_out"),
                              MakeTempFile(testing::TempDir(), "brisko_missing_err")};
    EXPECT_FALSE(RunWithFiles(missing, {}, files).has_value());
    for (const std::string& path : {files.input, files.output, files.error}) {
        std::remove(path.c_str());
    }
    PipedProcess process(missing, {});
    EXPECT_FALSE(process.started());
    EXPECT_EQ(process.Wait(), -1);
}

// ReadLine waits for a whole line and no longer than it is told; after the
// program's end there is nothing more to read.
TEST(RunProcess, ReadLineWaitsForALine) {
    PipedProcess cli(BRISKO_CLI_PATH, {"--jsonl"});
    ASSERT_TRUE(cli.started());
    std::string line = "stale";
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(cli.ReadLine(line, std::chrono::milliseconds(300)));
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
    EXPECT_EQ(line, "");

    // Half a request gets no answer; the rest of it does.
    ASSERT_TRUE(cli.Write(R"({"op":"ToInt16",)"));
    EXPECT_FALSE(cli.ReadLine(line, std::chrono::milliseconds(300)));
    ASSERT_TRUE(cli.Write("\"x\":5}\n"));
    ASSERT_TRUE(cli.ReadLine(line, std::chrono::seconds(10)));
    EXPECT_EQ(line, R"({"ok":true,"value":5})");

    cli.CloseInput();
    EXPECT_EQ(cli.Wait(), 0);
    EXPECT_FALSE(cli.ReadLine(line, std::chrono::milliseconds(100)));
}

}  // namespace

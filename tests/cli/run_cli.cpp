// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "run_cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace brisko::test_support {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string TempPath(const char* role) {
    const std::string path = MakeTempFile(testing::TempDir(), std::string("brisko_cli_") + role);
    EXPECT_FALSE(path.empty()) << "cannot make a temporary file for " << role;
    return path;
}

}  // namespace

// Standard input, output and error go through files, so that a large input
// and a large output cannot block each other.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input,
              const CliOutput& output, const CliInput& from) {
    const bool ownInput = from.end == InputEnd::File && from.path.empty();
    const bool ownOutput = output.end == OutputEnd::File && output.path.empty();
    const StandardFiles files{.input = ownInput ? TempPath("in") : from.path,
                              .output = ownOutput ? TempPath("out") : output.path,
                              .error = TempPath("err"),
                              .outputEnd = output.end,
                              .inputEnd = from.end,
                              .pipeSignalIgnored = output.pipeSignalIgnored};
    if (ownInput) {
        std::ofstream(files.input, std::ios::binary) << input;
    }

    const std::optional<int> status = RunWithFiles(BRISKO_CLI_PATH, args, files);
    CliRun run;
    EXPECT_TRUE(status.has_value()) << "cannot start " << BRISKO_CLI_PATH;
    if (status) {
        run.exitStatus = *status;
        if (ownOutput) {
            run.out = ReadFile(files.output);
        }
        run.err = ReadFile(files.error);
    }
    if (ownInput) {
        std::remove(files.input.c_str());
    }
    std::remove(files.error.c_str());
    if (ownOutput) {
        std::remove(files.output.c_str());
    }
    return run;
}

std::vector<WritingCall> WritingCalls() {
    return {
        {{"timer", "16", "1000"}, ""},
        {{"timer", "--kandidaten", "16", "1000"}, ""},
        {{"timer", "--programm", "16", "1000"}, ""},
        {{"teiler", "12", "1000", "2200", "470"}, ""},
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"--jsonl"}, "{\"op\":\"ToInt32\",\"x\":1}\n{\"op\":\"ToInt32\",\"x\":2}\n"},
    };
}

std::string Shown(const std::vector<std::string>& args) {
    std::string shown = "brisko-cli";
    for (const std::string& arg : args) {
        shown += ' ';
        shown += arg;
    }
    return shown;
}

}  // namespace brisko::test_support

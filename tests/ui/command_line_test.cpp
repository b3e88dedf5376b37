// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// brisko --help and --version, run as help2man runs them when the man page
// brisko.1 is built: on a machine without a display, which would stop the
// program as soon as it started Qt. CTest starts these tests without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "brisko_version.h"
#include "run_process.h"

namespace {

using brisko::test_support::MakeTempFile;
using brisko::test_support::RunWithFiles;
using brisko::test_support::StandardFiles;

struct BriskoRun {
    std::optional<int> exitStatus;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

BriskoRun RunBrisko(const std::vector<std::string>& args) {
    const std::string folder = testing::TempDir();
    const StandardFiles files{MakeTempFile(folder, "brisko_in"), MakeTempFile(folder, "brisko_out"),
                              MakeTempFile(folder, "brisko_err")};
    BriskoRun run;
    run.exitStatus = RunWithFiles(BRISKO_PATH, args, files);
    // Lines as text: on Windows the C runtime ends them with CR LF, as text
    // files there end them.
    run.out = ReadFile(files.output);
    std::erase(run.out, '\r');
    run.err = ReadFile(files.error);
    for (const std::string& file : {files.input, files.output, files.error}) {
        std::remove(file.c_str());
    }
    return run;
}

// Characters, not bytes: an umlaut takes one column.
std::size_t Columns(const std::string& utf8Line) {
    return static_cast<std::size_t>(std::count_if(utf8Line.begin(), utf8Line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct AnswerCase {
    std::vector<std::string> args;
    std::string outStart;
};

TEST(BriskoCommandLine, AnswersWithoutStartingQt) {
    const std::string version = "Brisko " BRISKO_VERSION_TEXT "\n";
    const AnswerCase cases[] = {
        {{"--help"}, "Aufruf: brisko "},
        {{"--version"}, version},
        // The help wins, wherever it stands, as with brisko-cli.
        {{"--version", "--help"}, "Aufruf: brisko "},
        // Qt's own options do not matter: Qt is not started.
        {{"-platform", "keine", "--version"}, version},
    };
    for (const AnswerCase& c : cases) {
        const std::string shown = testing::PrintToString(c.args);
        const BriskoRun run = RunBrisko(c.args);
        EXPECT_EQ(run.exitStatus, 0) << shown << '\n' << run.err;
        EXPECT_TRUE(run.out.starts_with(c.outStart)) << shown << '\n' << run.out;
        EXPECT_EQ(run.err, "") << shown;
    }
    EXPECT_EQ(RunBrisko({"--version"}).out, version);
}

// A terminal of 80 columns shows the help without breaking a line.
TEST(BriskoCommandLine, HelpFits80Columns) {
    const BriskoRun run = RunBrisko({"--help"});
    ASSERT_FALSE(run.out.empty());
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(Columns(line), 80u) << line;
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The built brisko-cli, run as a script would run it (run_process.h).

#include <string>
#include <vector>

#include "run_process.h"

namespace brisko::test_support {

struct CliRun {
    int exitStatus = -1;  // -1: ended by a signal
    std::string out;      // empty unless the output went to a file of RunCli's own
    std::string err;
};

// Where RunCli sends standard output: by default into a temporary file of
// its own, which it reads back into CliRun::out.
struct CliOutput {
    OutputEnd end = OutputEnd::File;
    std::string path;                // a file or device to write into instead; not read back
    bool pipeSignalIgnored = false;  // as StandardFiles::pipeSignalIgnored
};

// Where RunCli takes standard input from: by default a temporary file of its
// own that holds the input text.
struct CliInput {
    InputEnd end = InputEnd::File;
    std::string path;  // a file or folder to read instead of the input text
};

// Runs brisko-cli with `args`, standard input from a file holding `input`.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
              const CliOutput& output = {}, const CliInput& from = {});

// A call of brisko-cli that writes to standard output, with its input.
struct WritingCall {
    std::vector<std::string> args;
    std::string input;
};

// One call of each kind of output: results, the generated program, the help,
// the version and JSON-lines answers.
std::vector<WritingCall> WritingCalls();

// The arguments in one line, to name a case in a failure message.
std::string Shown(const std::vector<std::string>& args);

}  // namespace brisko::test_support

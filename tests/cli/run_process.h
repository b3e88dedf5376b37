// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Starting another program from a test, the way a script or a shell would:
// with arguments, standard input and output, and an exit status. One header,
// two forms: run_process_posix.cpp and run_process_windows.cpp.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko::test_support {

// Where a program's standard output goes.
enum class OutputEnd {
    File,        // the file that StandardFiles::output names
    Closed,      // nowhere: the program starts without it, as after a shell's ">&-"
    ReaderGone,  // a pipe whose reading end is closed, as in "program | head"
                 // once head has ended
};

// Where a program's standard input comes from.
enum class InputEnd {
    File,    // the file or folder that StandardFiles::input names
    Closed,  // nowhere: the program starts without it, as after a shell's "<&-"
};

// The files a program's standard input, output and error are connected to.
// Files rather than pipes: a large input and a large output cannot block
// each other, and the program sees what a redirection in a shell gives it.
// The file `output` must exist (MakeTempFile makes one); it may also be a
// device such as /dev/full. On POSIX systems `input` may be a folder, which
// opens but cannot be read.
struct StandardFiles {
    std::string input;
    std::string output;
    std::string error;
    OutputEnd outputEnd = OutputEnd::File;
    InputEnd inputEnd = InputEnd::File;
    // POSIX: the program starts with SIGPIPE ignored, as a parent that
    // ignores it starts its programs. Windows has no such signal.
    bool pipeSignalIgnored = false;
};

// The exit status of a program that ended with one; -1 for a program ended
// by a signal or, on Windows, by an unhandled exception; nullopt when it
// could not be started at all. On POSIX systems the program starts with
// SIGPIPE at its default action, as a shell starts it, unless
// `pipeSignalIgnored` says otherwise.
std::optional<int> RunWithFiles(const std::string& program, const std::vector<std::string>& args,
                                const StandardFiles& files);

// Creates an empty file of its own in folder (which ends with a separator),
// with a name that starts with prefix. Returns its path, or "" on failure.
std::string MakeTempFile(const std::string& folder, const std::string& prefix);

// A running program whose standard input and output are pipes held by the
// test, for a conversation line by line; standard error is the test's own.
class PipedProcess {
  public:
    PipedProcess(const std::string& program, const std::vector<std::string>& args);
    ~PipedProcess();  // closes the pipes and waits for the program
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    bool started() const;
    // Writes all of data to the program's standard input.
    bool Write(std::string_view data);
    // Reads up to the next line feed, which is not stored. False when the
    // program's output ends or no whole line comes within the timeout.
    bool ReadLine(std::string& line, std::chrono::milliseconds timeout);
    // The program sees the end of its input.
    void CloseInput();
    // Waits for the end; the exit status as RunWithFiles gives it.
    int Wait();

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace brisko::test_support

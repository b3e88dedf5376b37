// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <streambuf>

#include "cli/input_buffer.h"
#include "cli/output_buffer.h"
#include "core/io_failure.h"

namespace brisko::cli {

// The program's standard streams, for as long as the object lives. std::cout
// and std::cerr write through buffers of their own (OutputBuffer) that go
// straight to the file descriptor or handle and keep the first write that
// failed, so that the program can tell whether its output arrived. Files and
// pipes get the program's bytes unchanged, on Windows too; a Windows console
// gets them as characters, so that its umlauts show whatever its code page.
// std::cin reads through a buffer of its own too (InputBuffer), which carries
// the bytes unchanged and keeps the first read that failed: a failed read is
// not mistaken for the end of the input.
class StandardStreams {
  public:
    StandardStreams();
    // Writes out what is left and gives std::cin, std::cout and std::cerr
    // back their own buffers.
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // Writes out what standard output still holds. Returns the first write
    // to it that failed, if one did.
    std::optional<IoFailure> FinishOutput();

    // The read from standard input that failed, if one did.
    std::optional<IoFailure> InputFailure() const;

  private:
    std::unique_ptr<InputBuffer> input_;
    std::unique_ptr<OutputBuffer> output_;
    std::unique_ptr<OutputBuffer> error_;
    std::streambuf* inputBefore_ = nullptr;
    std::streambuf* outputBefore_ = nullptr;
    std::streambuf* errorBefore_ = nullptr;
};

// What each platform's file (standard_streams_posix.cpp,
// standard_streams_windows.cpp) provides to the class above.

// The buffer that reads the program's standard input, its bytes as they are.
std::unique_ptr<InputBuffer> MakeStandardInputBuffer();

enum class StandardStream { Output, Error };

// The buffer that writes to the program's standard output or error.
std::unique_ptr<OutputBuffer> MakeStandardStreamBuffer(StandardStream stream);

// Whether the program's standard output or error is a terminal, on Windows
// a console: it shows the text to a person instead of keeping the bytes.
bool IsTerminal(StandardStream stream);

}  // namespace brisko::cli

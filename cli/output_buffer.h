// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

#include "core/io_failure.h"

namespace brisko::cli {

// A stream buffer for the program's standard output and error that writes to
// the file descriptor or handle itself (WriteOut, one per platform) and keeps
// the first write that failed, with the system's reason as it was at that
// write. After a failure it writes nothing more and the stream goes bad, so a
// command sees the loss at its next flush and the program at its end.
//
// The bytes are handed on in whole UTF-8 characters: when the buffer fills or
// is flushed in the middle of a multi-byte sequence, the started sequence
// stays in the buffer for the next write. A console that takes characters, not
// bytes, never gets half of an umlaut. Other bytes (Windows-1252 text) pass
// as they are, and Finish writes everything.
class OutputBuffer : public std::streambuf {
  public:
    ~OutputBuffer() override = default;
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Writes out all that is left, an unfinished sequence at the end included.
    // Returns the first failed write, if one failed.
    std::optional<IoFailure> Finish();

  protected:
    explicit OutputBuffer(std::size_t size = 16 * 1024);

    // Writes all of `bytes`, or returns why the write failed.
    virtual std::optional<IoFailure> WriteOut(std::string_view bytes) = 0;

    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Hands the buffered bytes to WriteOut, without an unfinished UTF-8
    // sequence at the end when `keepUnfinished`. False once a write failed.
    bool Drain(bool keepUnfinished);

    std::vector<char> buffer_;
    std::optional<IoFailure> failure_;
};

}  // namespace brisko::cli

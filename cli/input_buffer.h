// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <streambuf>
#include <variant>
#include <vector>

#include "core/io_failure.h"

namespace brisko::cli {

// A stream buffer for the program's standard input that reads from the file
// descriptor or handle itself (ReadIn, one per platform) and keeps the first
// read that failed, with the system's reason as it was at that read.
//
// A failed read is not the end of the input: the buffer throws from
// underflow, which an istream turns into badbit (it catches whatever its
// buffer throws), so that a reader can tell a failure (bad) from the end of
// the input (eof). After a failure the buffer reads nothing more.
class InputBuffer : public std::streambuf {
  public:
    ~InputBuffer() override = default;
    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

    // The read that failed, if one did.
    std::optional<IoFailure> Failure() const { return failure_; }

  protected:
    explicit InputBuffer(std::size_t size = 64 * 1024);

    // Reads into `bytes` what is there, at least one byte, waiting until
    // something is. Returns the count, 0 at the end of the input, or why the
    // read failed.
    virtual std::variant<std::size_t, IoFailure> ReadIn(std::span<char> bytes) = 0;

    int_type underflow() override;

  private:
    std::vector<char> buffer_;
    std::optional<IoFailure> failure_;
};

}  // namespace brisko::cli

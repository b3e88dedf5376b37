// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Standard input as a test scripts it, read by the program's own InputBuffer.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/input_buffer.h"
#include "core/io_failure.h"

namespace brisko::cli {

// Each read gives the next of `reads`, then `failure` if there is one, else
// the end of the input. A read longer than the buffer is cut to its size.
class ScriptedInput final : public InputBuffer {
  public:
    ScriptedInput(std::vector<std::string> reads, std::optional<IoFailure> failure,
                  std::size_t size = 64)
        : InputBuffer(size), reads_(std::move(reads)), failure_(failure) {}

    std::size_t calls = 0;  // how often the buffer asked for bytes

  private:
    std::variant<std::size_t, IoFailure> ReadIn(std::span<char> bytes) override {
        ++calls;
        if (next_ < reads_.size()) {
            const std::string& read = reads_[next_++];
            const std::size_t count = std::min(read.size(), bytes.size());
            std::copy_n(read.begin(), count, bytes.begin());
            return count;
        }
        if (failure_) {
            return *failure_;
        }
        return std::size_t{0};
    }

    std::vector<std::string> reads_;
    std::size_t next_ = 0;
    std::optional<IoFailure> failure_;
};

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/input_buffer.h"

#include <algorithm>

namespace brisko::cli {
namespace {

// Thrown out of underflow for the istream above to catch; it carries
// nothing, the failure stays with the buffer.
struct ReadFailed {};

}  // namespace

InputBuffer::InputBuffer(std::size_t size) : buffer_(std::max<std::size_t>(size, 1)) {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

InputBuffer::int_type InputBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (failure_) {
        throw ReadFailed{};
    }
    const std::variant<std::size_t, IoFailure> read = ReadIn(buffer_);
    if (const auto* failure = std::get_if<IoFailure>(&read)) {
        failure_ = *failure;
        throw ReadFailed{};
    }
    const std::size_t count = std::min(std::get<std::size_t>(read), buffer_.size());
    if (count == 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/output_buffer.h"

#include <algorithm>

namespace brisko::cli {
namespace {

// The length of the UTF-8 sequence that `lead` starts; 1 for ASCII and for a
// byte that starts no sequence.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

// The length of `bytes` without a UTF-8 sequence at the end that has fewer
// bytes than its first byte announces. A sequence is at most four bytes long,
// so only the last three bytes can belong to an unfinished one.
std::size_t WholeCharacters(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation) {
            return SequenceLength(byte) > back ? bytes.size() - back : bytes.size();
        }
    }
    return bytes.size();
}

}  // namespace

OutputBuffer::OutputBuffer(std::size_t size) : buffer_(std::max<std::size_t>(size, 4)) {
    // At least room for an unfinished sequence and one more byte.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

std::optional<IoFailure> OutputBuffer::Finish() {
    Drain(false);
    return failure_;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!Drain(true)) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
    return Drain(true) ? 0 : -1;
}

bool OutputBuffer::Drain(bool keepUnfinished) {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t ready = keepUnfinished ? WholeCharacters(pending) : pending.size();
    if (!failure_ && ready > 0) {
        failure_ = WriteOut(pending.substr(0, ready));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (failure_) {
        // The rest is dropped: it could not arrive in order anymore.
        return false;
    }
    const std::size_t kept = pending.size() - ready;
    if (ready > 0 && kept > 0) {
        std::copy(pending.begin() + static_cast<std::ptrdiff_t>(ready), pending.end(),
                  buffer_.begin());
    }
    pbump(static_cast<int>(kept));
    return true;
}

}  // namespace brisko::cli

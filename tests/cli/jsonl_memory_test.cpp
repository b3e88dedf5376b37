// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// How much memory the JSON-lines loop holds for a line far over the limit,
// measured by this test program's own operator new: every allocation carries
// its size in front, so that the bytes in use are known at each moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "cli/jsonl.h"

namespace {

// Room in front of each allocation for its size; keeps the alignment that
// operator new promises.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> mostInUse{0};

}  // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = inUse.fetch_add(size) + size;
    std::size_t most = mostInUse.load();
    while (now > most && !mostInUse.compare_exchange_weak(most, now)) {
    }
    return block + kHeader;
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    // Through an integer, so that the compiler, which sees this operator
    // delete meet the pointer from operator new, does not take the block
    // in front for memory outside it.
    auto* block =
        reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(pointer) - kHeader);
    inUse.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    operator delete(pointer);
}

namespace brisko::cli {
namespace {

// `longBytes` bytes of one line, made as they are read, a small piece at a
// time, then an LF and `after`: the input itself holds no more than a piece.
class LongLineInput final : public std::streambuf {
  public:
    LongLineInput(std::size_t longBytes, std::string after)
        : left_(longBytes), after_(std::move(after)) {}

    std::size_t handedOut = 0;

  private:
    int_type underflow() override {
        std::size_t count = 0;
        if (left_ > 0) {
            count = std::min(left_, piece_.size());
            std::fill_n(piece_.begin(), count, 'x');
            left_ -= count;
        } else if (!lineEnded_) {
            piece_[0] = '\n';
            count = 1;
            lineEnded_ = true;
        } else if (!after_.empty()) {
            count = std::min(after_.size(), piece_.size());
            std::copy_n(after_.begin(), count, piece_.begin());
            after_.erase(0, count);
        } else {
            return traits_type::eof();
        }
        handedOut += count;
        setg(piece_.data(), piece_.data(), piece_.data() + count);
        return traits_type::to_int_type(piece_[0]);
    }

    std::size_t left_;
    bool lineEnded_ = false;
    std::string after_;
    std::array<char, 1024> piece_{};
};

// A line of 16 MiB, with a limit of 4 KiB: it is refused and read to its
// end, the next line is answered, and the loop never holds more than a few
// times the limit. Holding the line would take the 16 MiB.
TEST(RunJsonLinesMemory, KeepsNoMoreThanTheLimitOfALongLine) {
    constexpr std::size_t kLimit = 4096;
    constexpr std::size_t kLong = std::size_t{16} << 20;
    const std::string next = "{\"op\":\"ToInt32\",\"x\":7}\n";
    LongLineInput input(kLong, next);
    std::istream in(&input);
    std::ostringstream out;

    const std::size_t before = inUse.load();
    mostInUse.store(before);
    const JsonLinesEnd end = RunJsonLines(in, out, kLimit);
    const std::size_t held = mostInUse.load() - before;

    EXPECT_EQ(end, JsonLinesEnd::InputEnded);
    EXPECT_EQ(input.handedOut, kLong + 1 + next.size());
    EXPECT_EQ(out.str(),
              "{\"ok\":false,\"error\":\"BadRequest\",\"message\":\"Die Zeile ist zu lang (mehr "
              "als 4096 Bytes).\"}\n"
              "{\"ok\":true,\"value\":7}\n");
    EXPECT_LT(held, 4 * kLimit) << "bytes held at most while reading";
    RecordProperty("bytesHeld", static_cast<int>(held));
}

}  // namespace
}  // namespace brisko::cli

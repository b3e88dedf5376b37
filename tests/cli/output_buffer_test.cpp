// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/output_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/io_failure.h"

namespace brisko::cli {
namespace {

// Records what it is given, chunk by chunk; the write with the number
// `failAt` (from 0) fails with `failure`, and so does every later one.
class RecordingBuffer final : public OutputBuffer {
  public:
    explicit RecordingBuffer(std::size_t size, std::optional<std::size_t> failAt = std::nullopt,
                             IoFailure failure = {})
        : OutputBuffer(size), failAt_(failAt), failure_(failure) {}

    std::vector<std::string> chunks;
    std::size_t attempts = 0;

  private:
    std::optional<IoFailure> WriteOut(std::string_view bytes) override {
        if (failAt_ && attempts++ >= *failAt_) {
            return failure_;
        }
        chunks.emplace_back(bytes);
        return std::nullopt;
    }

    std::optional<std::size_t> failAt_;
    IoFailure failure_;
};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A console takes characters: no chunk may start inside a UTF-8 sequence,
// however the buffer size cuts the text, and together they are the text.
TEST(OutputBuffer, HandsOnWholeCharacters) {
    const std::string texts[] = {
        "Genauest mögliche Frequenz in Hz: 1000\n",
        "kürzesten außerhalb größer Grüße",
        "ÄÖÜäöüß€ – ✓ 𝄞𝄞 ok",                       // two, three and four bytes
        "f\xFCr Zeitabst\xE4nde \xE4\xF6\xFC\xDF",  // Windows-1252 passes unchanged
        "\xC3\xC3\xA4 \xE2\x82 \xF0\x9D\x84",       // and broken sequences
    };
    for (const std::string& text : texts) {
        for (std::size_t size = 4; size <= 9; ++size) {
            RecordingBuffer buffer(size);
            std::ostream out(&buffer);
            out << text.substr(0, 7) << std::flush << text.substr(7);
            ASSERT_FALSE(buffer.Finish().has_value());
            std::string joined;
            for (const std::string& chunk : buffer.chunks) {
                EXPECT_FALSE(IsContinuation(chunk.front())) << text << " size " << size;
                joined += chunk;
            }
            EXPECT_EQ(joined, text) << "size " << size;
        }
    }
}

// A flush in the middle of a character keeps the started sequence back until
// the rest comes, or until the end.
TEST(OutputBuffer, KeepsAnUnfinishedSequenceUntilTheEnd) {
    RecordingBuffer buffer(64);
    std::ostream out(&buffer);
    out << "gr\xC3" << std::flush;
    EXPECT_EQ(buffer.chunks, std::vector<std::string>{"gr"});
    out << "\xB6\xC3" << std::flush;
    EXPECT_EQ(buffer.chunks, (std::vector<std::string>{"gr", "\xC3\xB6"}));
    EXPECT_FALSE(buffer.Finish().has_value());
    EXPECT_EQ(buffer.chunks, (std::vector<std::string>{"gr", "\xC3\xB6", "\xC3"}));
}

// The reason is the one of the write that failed; after it nothing more is
// tried, and the stream goes bad at once.
TEST(OutputBuffer, KeepsTheFirstFailure) {
    const IoFailure diskFull{IoProblem::DiskFull, 28};
    RecordingBuffer buffer(8, 1, diskFull);
    std::ostream out(&buffer);
    out << "12345678"
        << "9";  // the first write
    EXPECT_TRUE(out.good());
    out << "abcdefgh";  // fills the buffer: the second write fails
    EXPECT_TRUE(out.bad());
    const std::size_t attempts = buffer.attempts;
    out.clear();
    out << "more" << std::flush;
    EXPECT_TRUE(out.bad());
    const std::optional<IoFailure> failure = buffer.Finish();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, IoProblem::DiskFull);
    EXPECT_EQ(failure->code, 28);
    EXPECT_EQ(buffer.attempts, attempts);
    EXPECT_EQ(buffer.chunks, std::vector<std::string>{"12345678"});
}

TEST(OutputBuffer, FlushReportsTheFailure) {
    RecordingBuffer buffer(64, 0, {IoProblem::Closed, 9});
    std::ostream out(&buffer);
    out << "Brisko 1.00\n";
    EXPECT_TRUE(out.good());  // still in the buffer
    EXPECT_FALSE(out.flush());
    const std::optional<IoFailure> failure = buffer.Finish();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, IoProblem::Closed);
}

}  // namespace
}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/input_buffer.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <string>
#include <vector>

#include "core/io_failure.h"
#include "scripted_input.h"

namespace brisko::cli {
namespace {

// The bytes of every read come through in order, whatever they hold, and the
// end of the input is no failure.
TEST(InputBuffer, PassesTheBytesOn) {
    const std::string bytes(
        "ab\r\n\0\xFF\x1A"
        "c",
        8);
    ScriptedInput input({bytes.substr(0, 3), bytes.substr(3, 4), bytes.substr(7)}, std::nullopt, 4);
    std::istream in(&input);
    const std::string read(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(read, bytes);
    in.peek();
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.bad());
    EXPECT_FALSE(input.Failure().has_value());
}

// A failed read makes the stream bad, not only at its end, and keeps its
// reason; after it nothing more is read.
TEST(InputBuffer, KeepsTheFailure) {
    ScriptedInput input({"eins\nzw"}, IoFailure{IoProblem::IsFolder, 21});
    std::istream in(&input);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "eins");
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_TRUE(in.bad());
    const std::size_t calls = input.calls;
    in.clear();
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(input.calls, calls);
    ASSERT_TRUE(input.Failure().has_value());
    EXPECT_EQ(input.Failure()->problem, IoProblem::IsFolder);
    EXPECT_EQ(input.Failure()->code, 21);
}

}  // namespace
}  // namespace brisko::cli

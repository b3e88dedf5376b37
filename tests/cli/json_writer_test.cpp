// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brisko::cli {
namespace {

std::string StringText(std::string_view text) {
    std::string out;
    PutString(out, text);
    return out;
}

std::string DoubleText(double value) {
    std::string out;
    PutDouble(out, value);
    return out;
}

std::string IntegerText(std::int64_t value) {
    std::string out;
    PutInteger(out, value);
    return out;
}

TEST(JsonWriterString, EscapesOnlyWhatJsonRequires) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {"", R"("")"},
        {"abc", R"("abc")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"\n\r\t", R"("\n\r\t")"},
        // Backspace and form feed take the long form, not \b and \f.
        {"\b\f", R"("\u0008\u000c")"},
        {"\0"sv, R"("\u0000")"},
        {"\x0f\x10\x1f", R"("\u000f\u0010\u001f")"},
        // DEL and every non-ASCII character stay as they are.
        {"\x7f", "\"\x7f\""},
        {"\u00e4\u20ac\U0001D11E", "\"\u00e4\u20ac\U0001D11E\""},
        // The stretches between escapes come through whole and in order.
        {"a\"bc\\d\ne", R"("a\"bc\\d\ne")"},
        {"\"x\"", R"("\"x\"")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringText(c.text), c.written) << testing::PrintToString(std::string(c.text));
    }
}

// Every control character reads back as itself, in two or six characters.
TEST(JsonWriterString, EveryControlCharacterReadsBack) {
    for (int code = 0; code < 0x20; ++code) {
        const std::string text(1, static_cast<char>(code));
        const std::string written = StringText(text);
        const bool shortForm = code == '\n' || code == '\r' || code == '\t';
        EXPECT_EQ(written.size(), shortForm ? 4u : 8u) << written;
        EXPECT_EQ(nlohmann::json::parse(written).get<std::string>(), text) << written;
    }
}

TEST(JsonWriterNumbers, DoublesInShortestFormThatReadsBack) {
    const struct {
        double value;
        std::string_view written;
    } cases[] = {
        {0.1, "0.1"},
        {16.384, "16.384"},
        {1000.0, "1000.0"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {123456789012345.0, "123456789012345.0"},
        // The exponent form where it is shorter, with no ".0" added.
        {100000.0, "1e+05"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-07"},
        {5e-324, "5e-324"},
        {-1.7976931348623157e308, "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleText(c.value), c.written) << c.value;
    }
}

TEST(JsonWriterNumbers, IntegersAsDecimalDigits) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-1), "-1");
    EXPECT_EQ(IntegerText(std::uint8_t{255}), "255");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(JsonWriterNesting, ObjectsAndArraysInsideEachOther) {
    std::string out = "x";  // a writer appends, it does not start a new text
    ObjectWriter outer(out);
    ArrayWriter empty(outer.Field("empty"));
    empty.Close();
    ObjectWriter none(outer.Field("none"));
    none.Close();
    ArrayWriter list(outer.Field("list"));
    ObjectWriter first(list.Item());
    PutInteger(first.Field("a"), 1);
    PutDouble(first.Field("b"), 2.5);
    first.Close();
    ArrayWriter second(list.Item());
    PutBool(second.Item(), true);
    PutNull(second.Item());
    PutString(second.Item(), "s");
    second.Close();
    list.Close();
    PutBool(outer.Field("na\"me"), false);
    outer.Close();

    EXPECT_EQ(out,
              R"(x{"empty":[],"none":{},"list":[{"a":1,"b":2.5},[true,null,"s"]],"na\"me":false})");
}

}  // namespace
}  // namespace brisko::cli

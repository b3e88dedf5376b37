// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace brisko::cli {
namespace {

struct WrapCase {
    std::string name;
    std::string text;
    std::size_t columns;
    std::string wrapped;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrappedTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappedTextTest, BreaksAtBlanksWithinTheColumns) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrappedText(c.text, c.columns), c.wrapped);
}

const WrapCase kWrapCases[] = {
    {"Empty", "", 10, ""},
    {"FitsExactly", "ab cd efgh", 10, "ab cd efgh"},
    {"BlankJustAfterTheColumns", "ab cd efgh ij", 10, "ab cd efgh\nij"},
    {"BreaksAtTheLastBlankThatFits", "ab cd efghi jk", 10, "ab cd\nefghi jk"},
    {"SeveralBreaks", "eins zwei drei vier fünf sechs", 10, "eins zwei\ndrei vier\nfünf sechs"},
    // Umlauts are two bytes but one column: "Überlauf näher" is 14 columns.
    {"CharactersNotBytes", "Überlauf näher", 14, "Überlauf näher"},
    {"CharactersNotBytesOneTooMany", "Überlauf nähert", 14, "Überlauf\nnähert"},
    {"LongWordStaysWhole", "Interruptroutine setzt", 10, "Interruptroutine\nsetzt"},
    {"LongWordLast", "ab Interruptroutine", 10, "ab\nInterruptroutine"},
    {"LongWordAlone", "Interruptroutine", 10, "Interruptroutine"},
    {"LineEndsStay", "eins zwei drei\nvier\n", 10, "eins zwei\ndrei\nvier\n"},
};
INSTANTIATE_TEST_SUITE_P(Wrap, WrappedTextTest, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return info.param.name; });

TEST(TextColumns, CountsCharactersNotBytes) {
    EXPECT_EQ(TextColumns(""), 0u);
    EXPECT_EQ(TextColumns("passt"), 5u);
    EXPECT_EQ(TextColumns("Grenze ±1,5 %"), 13u);
    EXPECT_EQ(TextColumns("„passt“ 𝄞"), 9u);
}

}  // namespace
}  // namespace brisko::cli

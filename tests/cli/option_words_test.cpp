// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/option_words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace brisko::cli {

void PrintTo(const OptionWord& option, std::ostream* os) {
    *os << option.name;
    if (option.value) {
        *os << " <" << *option.value << ">";
    }
    if (option.secondValue) {
        *os << " <" << *option.secondValue << ">";
    }
}

namespace {

using Words = std::vector<std::string_view>;

struct SplitCase {
    const char* name;
    Words args;
    std::vector<OptionWord> options;
    Words numbers;
};

// Split with "--timer" as the one option that takes the next word.
TEST(SplitOptionWords, TellsOptionsFromNumbersUpToTheEndOfOptions) {
    const SplitCase cases[] = {
        {"nothing", {}, {}, {}},
        {"negative numbers and a lone dash are numbers",
         {"-50", "-", "-x", "12"},
         {},
         {"-50", "-", "-x", "12"}},
        {"options between numbers keep their order",
         {"16", "--piepser", "1000", "--kandidaten"},
         {{"--piepser", std::nullopt}, {"--kandidaten", std::nullopt}},
         {"16", "1000"}},
        {"an empty word is a number", {"16", ""}, {}, {"16", ""}},
        {"three dashes start an option", {"---", "16"}, {{"---", std::nullopt}}, {"16"}},
        {"-- ends the options and is dropped",
         {"--piepser", "--", "--kandidaten", "-16"},
         {{"--piepser", std::nullopt}},
         {"--kandidaten", "-16"}},
        {"a second -- is a number", {"--", "12", "--", "1"}, {}, {"12", "--", "1"}},
        {"-- last", {"12", "--"}, {}, {"12"}},
        {"a valued option takes the next word", {"--timer", "1", "16"}, {{"--timer", "1"}}, {"16"}},
        {"whatever that word is",
         {"--timer", "--", "16", "--piepser"},
         {{"--timer", "--"}, {"--piepser", std::nullopt}},
         {"16"}},
        {"a negative number as value", {"--timer", "-1", "16"}, {{"--timer", "-1"}}, {"16"}},
        {"a valued option last has no value",
         {"16", "1000", "--timer"},
         {{"--timer", std::nullopt}},
         {"16", "1000"}},
        {"written with = it is one word",
         {"--timer=1", "16"},
         {{"--timer=1", std::nullopt}},
         {"16"}},
        {"after -- the valued option is a number too",
         {"--", "--timer", "1"},
         {},
         {"--timer", "1"}},
        {"an option with two values takes the next two words",
         {"--gesamt", "1k", "--", "16"},
         {{"--gesamt", "1k", "--"}},
         {"16"}},
        {"an option with two values cut short by the end",
         {"16", "--gesamt", "1k"},
         {{"--gesamt", "1k", std::nullopt}},
         {"16"}},
        {"an option with two values as the last word",
         {"16", "--gesamt"},
         {{"--gesamt", std::nullopt}},
         {"16"}},
        {"an option that takes no value leaves the next word",
         {"--piepser", "1", "16"},
         {{"--piepser", std::nullopt}},
         {"1", "16"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandWords words = SplitOptionWords(c.args, {"--timer"}, {"--gesamt"});
        EXPECT_EQ(words.options, c.options);
        EXPECT_EQ(words.numbers, c.numbers);
    }
}

TEST(SplitOptionWords, WithoutValuedOptionsEveryOptionStandsAlone) {
    const Words args{"--timer", "1", "--help"};
    const CommandWords words = SplitOptionWords(args);
    EXPECT_EQ(words.options,
              (std::vector<OptionWord>{{"--timer", std::nullopt}, {"--help", std::nullopt}}));
    EXPECT_EQ(words.numbers, Words{"1"});
}

}  // namespace
}  // namespace brisko::cli

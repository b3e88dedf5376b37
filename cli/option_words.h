// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace brisko::cli {

// An option as written ("--piepser", "--timer=1", "--timer"), with the word
// after it when the option takes that word as its value.
struct OptionWord {
    std::string_view name;
    // None when the option takes no word, or when it came last.
    std::optional<std::string_view> value;
    // The second word after an option that takes two; none otherwise, or
    // when the words ran out.
    std::optional<std::string_view> secondValue = std::nullopt;

    friend bool operator==(const OptionWord&, const OptionWord&) = default;
};

// The words of a command line, each kind in the order written.
struct CommandWords {
    std::vector<OptionWord> options;
    std::vector<std::string_view> numbers;  // every other word
};

// Tells the options of a command line from the rest: a word that starts with
// "--" is an option, every other word, "-50" included, a number; the first
// "--" ends the options and is itself dropped. An option named in
// `optionsWithValue` takes the next word as its value, whatever that word is;
// one named in `optionsWithTwoValues` takes the next two words.
CommandWords SplitOptionWords(std::span<const std::string_view> args,
                              std::initializer_list<std::string_view> optionsWithValue = {},
                              std::initializer_list<std::string_view> optionsWithTwoValues = {});

}  // namespace brisko::cli

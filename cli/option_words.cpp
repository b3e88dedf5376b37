// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/option_words.h"

#include <algorithm>
#include <cstddef>

namespace brisko::cli {

CommandWords SplitOptionWords(std::span<const std::string_view> args,
                              std::initializer_list<std::string_view> optionsWithValue,
                              std::initializer_list<std::string_view> optionsWithTwoValues) {
    const auto named = [](std::initializer_list<std::string_view> names, std::string_view word) {
        return std::ranges::find(names, word) != std::ranges::end(names);
    };
    CommandWords words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (optionsEnded || !word.starts_with("--")) {
            words.numbers.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else {
            OptionWord& option = words.options.emplace_back(OptionWord{word, std::nullopt});
            const bool twoValues = named(optionsWithTwoValues, word);
            if (i + 1 < args.size() && (twoValues || named(optionsWithValue, word))) {
                option.value = args[++i];
                if (twoValues && i + 1 < args.size()) {
                    option.secondValue = args[++i];
                }
            }
        }
    }
    return words;
}

}  // namespace brisko::cli

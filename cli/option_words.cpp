#include "option_words.h"

#include <algorithm>
#include <cstddef>

namespace brisko::cli {

CommandWords SplitOptionWords(std::span<const std::string_view> args,
                              std::initializer_list<std::string_view> optionsWithValue) {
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
            if (i + 1 < args.size() &&
                std::ranges::find(optionsWithValue, word) != std::ranges::end(optionsWithValue)) {
                option.value = args[++i];
            }
        }
    }
    return words;
}

}  // namespace brisko::cli

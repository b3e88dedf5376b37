// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace startup_bench {
namespace {

struct TextOption {
    std::string_view name;
    std::string Options::*field;
};

struct NumberOption {
    std::string_view name;
    int Options::*field;
    int least;
};

struct FlagOption {
    std::string_view name;
    bool Options::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--brisko", &Options::brisko},
    {"--minimal", &Options::minimal},
    {"--text-window", &Options::textWindow},
    {"--xvfb", &Options::xvfb},
    {"--log", &Options::log},
};

constexpr NumberOption kNumberOptions[] = {
    {"--runs", &Options::runs, 15},      {"--warmup", &Options::warmup, 0},
    {"--presses", &Options::presses, 1}, {"--settle", &Options::settleMs, 0},
    {"--steady", &Options::steadyMs, 0},
};

constexpr FlagOption kFlagOptions[] = {
    {"--keep-session-bus", &Options::keepBus},
    {"--verbose", &Options::verbose},
};

constexpr int kMostNumber = 100000;

// `text` as a whole number from `least` to kMostNumber, digits only.
std::optional<int> numberIn(std::string_view text, int least) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < least || number > kMostNumber) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool known = false;
        for (const FlagOption& option : kFlagOptions) {
            if (arg == option.name) {
                options.*option.field = true;
                known = true;
            }
        }
        if (known) {
            continue;
        }
        // Every other option takes the next argument as its value.
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[i + 1];
        for (const TextOption& option : kTextOptions) {
            if (arg == option.name) {
                options.*option.field = value;
                known = true;
            }
        }
        for (const NumberOption& option : kNumberOptions) {
            if (arg == option.name) {
                const std::optional<int> number = numberIn(value, option.least);
                if (!number) {
                    return std::nullopt;
                }
                options.*option.field = *number;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        ++i;
    }
    return options;
}

void usage() {
    std::fprintf(
        stderr,
        "usage: startup_bench [--brisko PATH] [--minimal PATH] [--text-window PATH]\n"
        "                     [--runs N] [--warmup N] [--presses N] [--settle MS]\n"
        "                     [--steady MS] [--xvfb PATH] [--log PATH] [--keep-session-bus]\n"
        "                     [--verbose]\n");
    std::exit(2);
}

}  // namespace startup_bench

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using startup_bench::Options;
using startup_bench::parseOptions;

std::optional<Options> parse(std::vector<std::string> args) {
    args.insert(args.begin(), "startup_bench");
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    return parseOptions(static_cast<int>(args.size()), argv.data());
}

// The options of no command line with one change.
Options changed(void (*change)(Options&)) {
    Options options;
    change(options);
    return options;
}

struct ReadCase {
    const char* name;
    std::vector<std::string> args;
    Options expected;
};

const ReadCase kRead[] = {
    {"every path",
     {"--brisko", "/b", "--minimal", "/m", "--text-window", "/t", "--xvfb", "/x", "--log", "/l"},
     changed([](Options& o) {
         o.brisko = "/b";
         o.minimal = "/m";
         o.textWindow = "/t";
         o.xvfb = "/x";
         o.log = "/l";
     })},
    {"every number at its least",
     {"--runs", "15", "--warmup", "0", "--presses", "1", "--settle", "0", "--steady", "0"},
     changed([](Options& o) {
         o.runs = 15;
         o.warmup = 0;
         o.presses = 1;
         o.settleMs = 0;
         o.steadyMs = 0;
     })},
    {"every number at its most",
     {"--runs", "100000", "--warmup", "100000", "--presses", "100000", "--settle", "100000",
      "--steady", "100000"},
     changed([](Options& o) {
         o.runs = 100000;
         o.warmup = 100000;
         o.presses = 100000;
         o.settleMs = 100000;
         o.steadyMs = 100000;
     })},
    {"both switches", {"--verbose", "--keep-session-bus"}, changed([](Options& o) {
         o.verbose = true;
         o.keepBus = true;
     })},
    {"the last of a repeated option counts",
     {"--runs", "31", "--runs", "17"},
     changed([](Options& o) { o.runs = 17; })},
    {"a value that looks like an option is a value",
     {"--log", "--verbose"},
     changed([](Options& o) { o.log = "--verbose"; })},
};

TEST(StartupBenchOptions, Read) {
    for (const ReadCase& c : kRead) {
        SCOPED_TRACE(c.name);
        const std::optional<Options> options = parse(c.args);
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(*options, c.expected);
    }
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
};

const RefusedCase kRefused[] = {
    {"an unknown option", {"--help"}},
    {"an option without its dashes", {"runs", "20"}},
    {"an unknown option after known ones", {"--verbose", "--runs", "20", "--fast"}},
    {"a path without its value", {"--brisko"}},
    {"a number without its value", {"--runs"}},
    {"too few runs", {"--runs", "14"}},
    {"no presses", {"--presses", "0"}},
    {"a negative warm-up", {"--warmup", "-1"}},
    {"above the most", {"--settle", "100001"}},
    {"beyond an int", {"--steady", "99999999999"}},
    {"not a number", {"--runs", "many"}},
    {"a number with a tail", {"--runs", "20ms"}},
    {"a decimal", {"--settle", "2.5"}},
    {"an empty number", {"--warmup", ""}},
    {"a sign", {"--runs", "+20"}},
    {"a leading space", {"--runs", " 20"}},
};

TEST(StartupBenchOptions, Refused) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parse(c.args).has_value());
    }
}

}  // namespace

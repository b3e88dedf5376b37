// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace startup_bench {

// The benchmark's command line:
//
//   startup_bench [--brisko PATH] [--minimal PATH] [--text-window PATH]
//                 [--runs N] [--warmup N] [--presses N] [--settle MS]
//                 [--steady MS] [--xvfb PATH] [--log PATH]
//                 [--keep-session-bus] [--verbose]
struct Options {
    // The programs measured; by default the ones built with the benchmark.
    std::string brisko = BRISKO_PROGRAM;
    std::string minimal = MINIMAL_PROGRAM;
    std::string textWindow = TEXT_WINDOW_PROGRAM;
    std::string xvfb = "Xvfb";
    // What Xvfb and the programs write.
    std::string log = "/tmp/brisko-startup-bench.log";
    int runs = 21;       // counted starts of each program, at least 15
    int warmup = 2;      // uncounted starts of each program before them
    int presses = 25;    // presses of each start-window button, at least 1
    int settleMs = 250;  // least time a started window stays on screen
    int steadyMs = 750;  // map -> memory read; 0 reads none
    bool keepBus = false;
    bool verbose = false;

    bool operator==(const Options&) const = default;
};

// Reads the command line; nothing for an unknown option, a missing value or
// a number that is not a whole number in its range (at most 100 000).
std::optional<Options> parseOptions(int argc, const char* const argv[]);

// Prints how the benchmark is called and ends it with status 2.
[[noreturn]] void usage();

}  // namespace startup_bench

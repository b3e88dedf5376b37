// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Throughput of brisko-cli's JSON-lines interface over a realistic mix of
// requests: conversions, timer searches in both modes, dividers, a program,
// and some calculation errors and refusals.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/jsonl.h"

namespace {

constexpr std::size_t kRequests = 100'000;

// One round of the mix; the input repeats it until kRequests lines.
constexpr std::array<std::string_view, 21> kMix{
    R"({"op":"ToNumber","text":"3,6864"})",
    R"({"op":"ToNumber","text":"abc"})",
    R"({"op":"NormalizeComma","text":"1.000,5"})",
    R"({"op":"ToFixed4","x":993.1034482758621})",
    R"({"op":"ToInt32","x":2.5})",
    R"({"op":"ToInt16","x":32767.5})",
    R"({"op":"ToByte","i":255})",
    R"({"op":"Runde","count":12345})",
    R"({"op":"ToText","double":0.30000000000000004})",
    R"({"op":"ToText","fixed4":20010})",
    R"({"op":"ToText","int":-1})",
    R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0})",
    R"({"op":"FindTimerSetting","crystalMHz":3.6864,"interruptsPerSecond":1000,"timerNumber":1})",
    R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1,"timerNumber":0})",
    R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":1,"mode":"Compare"})",
    R"({"op":"makecode","timerNumber":1,"prescaler":256,"crystalHz":16000000,"preload":3036,"beeper":true})",
    R"({"op":"RechneTeiler","r":[470,330,220,100,47,22],"u":5})",
    R"({"op":"RechneTeiler","r":[100,-100,0,0,0,0],"u":12})",
    R"({"op":"RechneTeiler","r":[1000,1000,1000,1000,1000,1000],"u":12})",
    R"({"op":"ToByte","i":1.5})",
    R"(kein json)",
};

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> result;
        result.reserve(kRequests);
        for (std::size_t i = 0; i < kRequests; ++i) {
            result.emplace_back(kMix[i % kMix.size()]);
        }
        return result;
    }();
    return lines;
}

const std::string& Input() {
    static const std::string input = [] {
        std::string text;
        for (const std::string& line : Lines()) {
            text += line;
            text += '\n';
        }
        return text;
    }();
    return input;
}

// The whole loop as brisko-cli --jsonl runs it, stream reading and flushing
// included. Both streams live across iterations and are rewound, as a
// process's standard streams keep their buffers, so that the figure is the
// interface's and not the growth of a fresh 17 MB output string.
void BM_RunJsonLines(benchmark::State& state) {
    const std::string& input = Input();
    std::istringstream in(input);
    std::ostringstream out;
    for (auto _ : state) {
        in.clear();
        in.seekg(0);
        out.seekp(0);
        brisko::cli::RunJsonLines(in, out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRequests));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_RunJsonLines)->Unit(benchmark::kMillisecond);

// Request handling alone, one line at a time.
void BM_AnswerLine(benchmark::State& state) {
    const std::vector<std::string>& lines = Lines();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(brisko::cli::AnswerLine(line));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRequests));
}
BENCHMARK(BM_AnswerLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// How long the core's operations take, one call at a time.
//   cmake --build build --target core_bench && build/bench/core_bench
#include <benchmark/benchmark.h>

#include <string>

#include "core/divider.h"
#include "core/divider_design_press.h"
#include "core/divider_design_search.h"
#include "core/number_text.h"
#include "core/timer_program.h"
#include "core/timer_search.h"

namespace {

void BM_FindTimerSetting(benchmark::State& state) {
    double crystal = 3.6864;
    double interrupts = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(crystal);
        benchmark::DoNotOptimize(interrupts);
        auto result = brisko::FindTimerSetting(crystal, interrupts, 1);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_FindTimerSetting);

void BM_makecode(benchmark::State& state) {
    brisko::TimerSetup setup{1, 256, 16000000, 3036, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(setup);
        auto text = brisko::makecode(setup);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_makecode);

void BM_RechneTeiler(benchmark::State& state) {
    brisko::Widerstaende r{470, 330, 220, 100, 47, 22};
    double u = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(u);
        auto result = brisko::RechneTeiler(r, u);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RechneTeiler);

// The divider design's search over E96 and the default range of totals, as
// its dialog runs it on every key typed.
void BM_FindDividerPairs(benchmark::State& state) {
    double uEin = 5;
    double uZiel = 3.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(uEin);
        benchmark::DoNotOptimize(uZiel);
        auto pairs = brisko::FindDividerPairs(uEin, uZiel, brisko::ESeries::E96, {});
        benchmark::DoNotOptimize(pairs);
    }
}
BENCHMARK(BM_FindDividerPairs)->Unit(benchmark::kMicrosecond);

// The dialog's whole answer to one key typed: reading the texts, the same
// search, and the texts of the ten rows.
void BM_RunDividerDesign(benchmark::State& state) {
    brisko::DividerDesignInput input{"5", "3,3", "E96"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        auto result = brisko::RunDividerDesign(input);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RunDividerDesign)->Unit(benchmark::kMicrosecond);

void BM_ToNumber(benchmark::State& state) {
    std::string text = "3,6864";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        double value = brisko::ToNumber(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ToNumber);

void BM_ToTextDouble(benchmark::State& state) {
    double value = 1006.9444444444445;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        auto text = brisko::ToText(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToTextDouble);

}  // namespace

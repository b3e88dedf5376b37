// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/number_text.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

struct SearchCase {
    const char* name;
    double crystalMHz;
    double interruptsPerSecond;
    std::uint8_t timerNumber;
    std::vector<TimerCandidate> candidates;
    std::int16_t chosen;
    std::int32_t crystalHz;
    const char* frequencyText;  // the shown frequency, when a candidate is chosen
    double achievedUs;
};

}  // namespace

// Lets failures print candidates as (prescaler, ticks, preload, deviationUs, tickUs).
std::ostream& operator<<(std::ostream& os, const TimerCandidate& c) {
    return os << "(" << c.prescaler << ", " << c.ticks << ", " << c.preload << ", " << c.deviationUs
              << ", " << c.tickUs << ")";
}

namespace {

TEST(FindTimerSetting, FindsTheCandidatesAndChoosesTheLastAccurateOne) {
    const SearchCase cases[] = {
        {"16 MHz, 1000/s, Timer0",
         16,
         1000,
         0,
         {{1024, 16, 240, 24, 64}, {256, 62, 194, 8, 16}, {64, 250, 6, 0, 4}},
         2,
         16000000,
         "1000",
         1000},
        {"16 MHz, 1000/s, Timer1",
         16,
         1000,
         1,
         {{1024, 16, 65520, 24, 64},
          {256, 62, 65474, 8, 16},
          {64, 250, 65286, 0, 4},
          {8, 2000, 63536, 0, 0.5},
          {1, 16000, 49536, 0, 0.0625}},
         4,
         16000000,
         "1000",
         1000},
        {"16 MHz, 10/s, Timer1: 1562.5 ticks round to even",
         16,
         10,
         1,
         {{1024, 1562, 63974, 32, 64}, {256, 6250, 59286, 0, 16}, {64, 25000, 40536, 0, 4}},
         2,
         16000000,
         "10",
         100000},
        {"3.6864 MHz, 1000/s, Timer0",
         3.6864,
         1000,
         0,
         {{1024, 4, 252, 111, 1024 / 3.6864},
          {256, 14, 242, 28, 256 / 3.6864},
          {64, 58, 198, 7, 64 / 3.6864}},
         2,
         3686400,
         "993,103",
         1006.9444444444445},
        {"8 MHz, 50/s, Timer0: a single candidate",
         8,
         50,
         0,
         {{1024, 156, 100, 32, 128}},
         0,
         8000000,
         "50,08",
         19968},
        {"16 MHz, 61.03515625/s, Timer0: the full range fits with preload 0",
         16,
         61.03515625,
         0,
         {{1024, 256, 0, 0, 64}},
         0,
         16000000,
         "61,035",
         16384},
        {"16 MHz, 1000000/s, Timer0: zero ticks are skipped",
         16,
         1000000,
         0,
         {{8, 2, 254, 0, 0.5}, {1, 16, 240, 0, 0.0625}},
         1,
         16000000,
         "1000000",
         1},
        {"1 MHz, 1/s, Timer1",
         1,
         1,
         1,
         {{1024, 977, 64559, 448, 1024}, {256, 3906, 61630, 64, 256}, {64, 15625, 49911, 0, 64}},
         2,
         1000000,
         "1",
         1000000},
        {"16 MHz, exactly 65536 ticks, Timer1",
         16,
         0.2384185791015625,
         1,
         {{1024, 65536, 0, 0, 64}},
         0,
         16000000,
         "0,238",
         4194304},
        {"0.015625 MHz: every candidate too far off, none chosen",
         0.015625,
         0.1518695137138171,
         0,
         {{1024, 100, 156, 31000, 65536}},
         -1,
         15625,
         nullptr,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerSearchResult r =
            FindTimerSetting(c.crystalMHz, c.interruptsPerSecond, c.timerNumber);
        EXPECT_EQ(r.candidates, c.candidates);
        EXPECT_EQ(r.chosen, c.chosen);
        EXPECT_EQ(r.crystalHz, c.crystalHz);
        EXPECT_FALSE(r.tooShort);
        if (c.frequencyText != nullptr) {
            EXPECT_EQ(ToText(r.frequencyHz), c.frequencyText);
            EXPECT_EQ(r.achievedUs, c.achievedUs);
        }
    }
}

TEST(FindTimerSetting, KeepsTheExactIntermediateValues) {
    const TimerSearchResult r = FindTimerSetting(3.6864, 1000, 0);
    EXPECT_EQ(r.intervalUs, 1000.0);
    EXPECT_EQ(r.frequencyHz.count, 9931030);  // 993.1034… rounded to 993.103
    EXPECT_EQ(ToText(r.achievedUs), "1006,94444444444");
}

struct EmptyCase {
    double crystalMHz;
    double interruptsPerSecond;
    std::uint8_t timerNumber;
    double maxIntervalMs;
    bool timer1Hint;
    bool tooShort;
};

TEST(FindTimerSetting, ReportsTheLongestIntervalWhenNothingFits) {
    const EmptyCase cases[] = {
        {16, 1, 0, 16.384, true, false},      // 15625 ticks would fit Timer1
        {16, 0.01, 0, 16.384, false, false},  // 1562500 ticks fit no timer
        {16, 0.1, 1, 4194.304, false, false},
        {16, 0.2384185791015625, 0, 16.384, false, false},  // exactly 65536: not below
        // Too short or not positive: every prescaler gives no tick at all.
        {16, 32000000, 0, 0.016, true, true},
        {16, 1e9, 1, 4.096, false, true},
        {16, -5, 0, 0.016, true, true},
        {-16, 1000, 0, -0.016, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crystalMHz << " MHz, " << c.interruptsPerSecond
                                        << "/s, Timer" << int{c.timerNumber});
        const TimerSearchResult r =
            FindTimerSetting(c.crystalMHz, c.interruptsPerSecond, c.timerNumber);
        EXPECT_TRUE(r.candidates.empty());
        EXPECT_EQ(r.chosen, -1);
        EXPECT_DOUBLE_EQ(r.maxIntervalMs, c.maxIntervalMs);
        EXPECT_EQ(r.timer1Hint, c.timer1Hint);
        EXPECT_EQ(r.tooShort, c.tooShort);
    }
    EXPECT_EQ(ToText(FindTimerSetting(16, 1, 0).maxIntervalMs), "16,384");
    EXPECT_EQ(ToText(FindTimerSetting(16, 0.1, 1).maxIntervalMs), "4194,304");
}

TEST(FindTimerSetting, JustBelowHalfAClockIsTooShortJustAboveItFits) {
    // 16 MHz: one clock is 0.0625 µs; an interval above half of it rounds to one tick.
    EXPECT_TRUE(FindTimerSetting(16, 32000001, 0).tooShort);
    const TimerSearchResult r = FindTimerSetting(16, 31999999, 0);
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(r.candidates[0].ticks, 1);
    EXPECT_EQ(r.chosen, 0);
}

struct ErrorCase {
    double crystalMHz;
    double interruptsPerSecond;
    std::uint8_t timerNumber;
    CalcErrorKind kind;
};

TEST(FindTimerSetting, RaisesErrorsInTheOrderTheStepsRun) {
    const ErrorCase cases[] = {
        {16, 0, 0, CalcErrorKind::DivisionByZero},
        {0, 1000, 0, CalcErrorKind::DivisionByZero},
        {0, 0, 0, CalcErrorKind::DivisionByZero},
        // The crystal in Hz is converted before anything is divided.
        {2147.484, 0, 0, CalcErrorKind::Overflow},
        {-2147.4836495, 1000, 0, CalcErrorKind::Overflow},
        // An interval too long for a 32-bit tick count.
        {16, 0.000007, 0, CalcErrorKind::Overflow},
        // A deviation of 32767.5 µs or more: 1.25 ticks of 131072 µs.
        {0.0078125, 6.103515625, 0, CalcErrorKind::Overflow},
        // No timer 2: the range table has two entries.
        {16, 1000, 2, CalcErrorKind::SubscriptOutOfRange},
        {16, 1000, 255, CalcErrorKind::SubscriptOutOfRange},
        // A division by zero comes before the table is read.
        {0, 1000, 7, CalcErrorKind::DivisionByZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crystalMHz << " MHz, " << c.interruptsPerSecond
                                        << "/s, Timer" << int{c.timerNumber});
        EXPECT_CALC_ERROR(FindTimerSetting(c.crystalMHz, c.interruptsPerSecond, c.timerNumber),
                          c.kind);
    }
    // The largest crystal that still fits a 32-bit Hz count.
    EXPECT_EQ(FindTimerSetting(2147.483647, 1000, 1).crystalHz, 2147483647);
}

}  // namespace
}  // namespace brisko

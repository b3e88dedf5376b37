// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/compare_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/number_text.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

// The nearest whole number to n / d (both positive), an exact half to the
// even one: the search's rounding, in integers.
std::int64_t NearestToEven(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    // Comparing twice the remainder with d finds the half without leaving integers: 5 / 2 has q =
    // 2 and stays 2, 7 / 2 has q = 3, which is odd, and becomes 4.
    const std::int64_t twiceRest = 2 * (n % d);
    if (twiceRest > d || (twiceRest == d && q % 2 != 0)) {
        return q + 1;
    }
    return q;
}

// A fraction keeps rates below one per second exact: {1, 2} is one interrupt every two seconds.
struct Rate {
    std::int64_t num;  // interrupts per second = num / den
    std::int64_t den;
};

// What the search should report for one prescaler. The compare value is not stored, as it follows
// from the ticks.
struct ExpectedCandidate {
    std::int64_t prescaler;
    std::int64_t ticks;
    std::int64_t deviationUs;
};

// The compare search worked out by hand, in whole numbers: crystalHz /
// (prescaler × rate) ticks, the deviation |ticks × prescaler / crystalHz -
// 1 / rate| in µs.
std::vector<ExpectedCandidate> ExpectedCandidates(std::int64_t crystalHz, Rate rate,
                                                  std::int64_t range) {
    std::vector<ExpectedCandidate> expected;
    // From the largest prescaler down the tick count grows, so the first one beyond the range ends
    // the loop: every later one would need more still. For 16 MHz, 1000/s and a range of 256 the
    // ticks are 16, 62 (62,5 to even) and 250; prescaler 8 would need 2000 and stops it.
    for (const std::int64_t prescaler : {1024, 256, 64, 8, 1}) {
        const std::int64_t ticks = NearestToEven(crystalHz * rate.den, prescaler * rate.num);
        if (ticks > range) {
            break;
        }
        // A count of 0 sets nothing, but the loop must go on, because a smaller prescaler may
        // still fit: 1 MHz at 100000/s gives 0 ticks down to prescaler 64, then 1 with 8 and 10
        // with 1.
        if (ticks > 0) {
            // Both intervals are brought to the common denominator crystalHz × num, so only the
            // final division rounds. For 16 MHz, 1000/s and prescaler 1024 the difference is |16 ×
            // 1024 × 1000 - 16000000| = 384000, and 384000 × 1000000 / (16000000 × 1000) gives 24
            // µs.
            const std::int64_t clocksApart =
                std::llabs(ticks * prescaler * rate.num - crystalHz * rate.den);
            expected.push_back(
                {prescaler, ticks, NearestToEven(clocksApart * 1'000'000, crystalHz * rate.num)});
        }
    }
    return expected;
}

// The crystals of the timer window's list, as typed and in Hz.
struct Crystal {
    // The search is given this value, while the hand calculation uses hz; comparing r.crystalHz
    // with hz also checks the conversion between them.
    double mhz;
    std::int64_t hz;
};
constexpr std::array<Crystal, 10> kCrystals{{{1, 1000000},
                                             {3.6864, 3686400},
                                             {4, 4000000},
                                             {7.3728, 7372800},
                                             {8, 8000000},
                                             {11.0592, 11059200},
                                             {12, 12000000},
                                             {14.746, 14746000},
                                             {16, 16000000},
                                             {18.432, 18432000}}};

TEST(FindCompareSetting, FollowsItsRuleForEveryListedCrystal) {
    const Rate rates[] = {{1, 1}, {50, 1}, {1000, 1}, {10000, 1}, {100000, 1}, {1, 2}};
    // Counts the inputs that get as far as the frequency checks. The loop leaves early for inputs
    // without a setting, so without this total a search that finds too little could go unnoticed.
    int chosenCount = 0;
    for (const Crystal& crystal : kCrystals) {
        for (const Rate rate : rates) {
            for (const std::uint8_t timer : {std::uint8_t{0}, std::uint8_t{1}}) {
                const double perSecond = static_cast<double>(rate.num) / rate.den;
                SCOPED_TRACE(testing::Message()
                             << crystal.mhz << " MHz, " << perSecond << "/s, Timer" << int{timer});
                const TimerSearchResult r = FindCompareSetting(crystal.mhz, perSecond, timer);
                EXPECT_EQ(r.mode, TimerMode::Compare);
                EXPECT_EQ(r.crystalHz, crystal.hz);
                const std::vector<ExpectedCandidate> expected =
                    ExpectedCandidates(crystal.hz, rate, timer == 0 ? 256 : 65536);
                // Must stop the test on a mismatch, since the loop below indexes r.candidates by
                // the positions of expected.
                ASSERT_EQ(r.candidates.size(), expected.size());
                std::int16_t chosen = -1;
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << "prescaler " << expected[i].prescaler);
                    const TimerCandidate& c = r.candidates[i];
                    EXPECT_EQ(c.prescaler, expected[i].prescaler);
                    EXPECT_EQ(c.ticks, expected[i].ticks);
                    // The counter passes through 0 as well as the compare value, so 250 ticks need
                    // the value 249. This is also why 256 ticks still fit the 8-bit timer.
                    EXPECT_EQ(c.compareValue, expected[i].ticks - 1);
                    EXPECT_EQ(c.preload, 0);
                    EXPECT_EQ(c.deviationUs, expected[i].deviationUs);
                    EXPECT_DOUBLE_EQ(c.tickUs, expected[i].prescaler * 1e6 / crystal.hz);
                    // Each candidate under 30000 µs replaces the one before, so the last and
                    // smallest prescaler wins, not the one with the least deviation. Rounding to
                    // whole ticks is off by half a tick at most, which is 512 µs for prescaler
                    // 1024 at 1 MHz, so the limit excludes none of the crystals listed here.
                    if (expected[i].deviationUs < 30000) {
                        chosen = static_cast<std::int16_t>(i);
                    }
                }
                ASSERT_EQ(r.chosen, chosen);
                if (expected.empty()) {
                    // Too long for the timer even with prescaler 1024.
                    EXPECT_DOUBLE_EQ(r.maxIntervalMs,
                                     (timer == 0 ? 256 : 65536) * 1024 * 1e3 / crystal.hz);
                    continue;
                }
                EXPECT_EQ(r.maxIntervalMs, 0.0);
                if (chosen < 0) {
                    continue;
                }
                ++chosenCount;
                // The interval is ticks × prescaler crystal clocks; the
                // frequency is crystalHz over them, to four decimals (an
                // exact half to even), then to three (a half up).
                const ExpectedCandidate& e = expected[static_cast<std::size_t>(chosen)];
                const std::int64_t clocks = e.ticks * e.prescaler;
                EXPECT_DOUBLE_EQ(r.achievedUs, static_cast<double>(clocks) * 1e6 / crystal.hz);
                // 3,6864 MHz at 1000/s on Timer0 takes 58 × 64 = 3712 clocks: 36864000000 / 3712
                // rounds to 9931034 ten-thousandths, and the next step makes that 9931030, or
                // 993,103 Hz. Rounding once, straight to three places, could differ where the
                // first step lands on a half.
                const std::int64_t tenThousandths = NearestToEven(crystal.hz * 10000, clocks);
                EXPECT_EQ(r.frequencyHz.count, (tenThousandths + 5) / 10 * 10);
            }
        }
    }
    // Of the 120 inputs, 23 are too long for Timer0: 1/s and 0,5/s on every
    // crystal, 50/s from 14,746 MHz on (288 ticks of prescaler 1024 and more).
    EXPECT_EQ(chosenCount, 120 - 23);
}

// The timer's range decides how far down the prescalers the search gets: at 16 MHz and 1000/s
// Timer0 stops at 64 with 250 ticks, because 8 would need 2000, while Timer1 reaches prescaler 1
// with 16000.
TEST(FindCompareSetting, ChoosesTheCompareValueOfTypicalSettings) {
    const struct {
        double crystalMHz;
        double perSecond;
        std::uint8_t timer;
        std::int16_t prescaler;
        std::int32_t compareValue;
        const char* frequency;
    } cases[] = {
        {16, 1000, 1, 1, 15999, "1000"},
        {16, 1000, 0, 64, 249, "1000"},
        {8, 10000, 0, 8, 99, "10000"},
        {16, 1, 1, 256, 62499, "1"},           // 250000 ticks of prescaler 64 end the scan
        {3.6864, 1000, 0, 64, 57, "993,103"},  // 57,6 ticks: 58, as in overflow mode
        {16, 1000000, 0, 1, 15, "1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crystalMHz << " MHz, " << c.perSecond << "/s, Timer" << int{c.timer});
        const TimerSearchResult r = FindCompareSetting(c.crystalMHz, c.perSecond, c.timer);
        // chosen is -1 when nothing fits, and the cast below would turn that into a huge index.
        ASSERT_GE(r.chosen, 0);
        const TimerCandidate& chosen = r.candidates[static_cast<std::size_t>(r.chosen)];
        EXPECT_EQ(chosen.prescaler, c.prescaler);
        EXPECT_EQ(chosen.compareValue, c.compareValue);
        EXPECT_EQ(TimerValue(chosen, TimerMode::Compare), c.compareValue);
        // The same candidate read in overflow mode gives its preload, which compare mode leaves at
        // 0.
        EXPECT_EQ(TimerValue(chosen, TimerMode::Overflow), 0);
        EXPECT_EQ(ToText(r.frequencyHz), c.frequency);
    }
}

// The longest interval belongs to the prescaler the scan ended on. 1/s at 16 MHz is too long at
// once, so it is 256 × 1024 clocks or 16,384 ms; 32000000/s rounds to 0 ticks down to prescaler 1,
// which leaves 256 clocks or 0,016 ms. tooShort marks the rows where no prescaler reaches one
// tick, negative input included. The Timer1 hint is missing for 0,01/s on Timer0, since 100 s
// exceed even Timer1's 4194,304 ms.
TEST(FindCompareSetting, ReportsTheLongestIntervalWhenNothingFits) {
    const struct {
        double crystalMHz;
        double perSecond;
        std::uint8_t timer;
        double maxIntervalMs;
        bool timer1Hint;
        bool tooShort;
    } cases[] = {
        {16, 1, 0, 16.384, true, false},      {16, 0.01, 0, 16.384, false, false},
        {16, 0.1, 1, 4194.304, false, false}, {16, 32000000, 0, 0.016, true, true},
        {16, 1e9, 1, 4.096, false, true},     {16, -5, 0, 0.016, true, true},
        {-16, 1000, 0, -0.016, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crystalMHz << " MHz, " << c.perSecond << "/s, Timer" << int{c.timer});
        const TimerSearchResult r = FindCompareSetting(c.crystalMHz, c.perSecond, c.timer);
        EXPECT_TRUE(r.candidates.empty());
        EXPECT_EQ(r.chosen, -1);
        EXPECT_DOUBLE_EQ(r.maxIntervalMs, c.maxIntervalMs);
        EXPECT_EQ(r.timer1Hint, c.timer1Hint);
        EXPECT_EQ(r.tooShort, c.tooShort);
    }
}

// Rows with two faults fix the order of the checks. 2147,484 MHz is 2147484000 Hz, beyond 32 bits,
// and raises Overflow before the rate of 0 is divided by; a crystal of 0 raises DivisionByZero
// before timer 7 is refused. At 0,000007/s prescaler 1024 would already need some 2232 million
// ticks, more than 32 bits hold.
TEST(FindCompareSetting, RaisesErrorsInTheOrderOfTheOverflowSearch) {
    const struct {
        double crystalMHz;
        double perSecond;
        std::uint8_t timer;
        CalcErrorKind kind;
    } cases[] = {
        {16, 0, 0, CalcErrorKind::DivisionByZero},
        {0, 1000, 0, CalcErrorKind::DivisionByZero},
        {2147.484, 0, 0, CalcErrorKind::Overflow},
        {16, 0.000007, 0, CalcErrorKind::Overflow},
        // 7800 Hz, 1,25 ticks of 131282 us: 32820 us off.
        {0.0078, 6.09375, 0, CalcErrorKind::Overflow},
        {16, 1000, 2, CalcErrorKind::SubscriptOutOfRange},
        {0, 1000, 7, CalcErrorKind::DivisionByZero},
        // Whole hertz divide here: a crystal that rounds to 0 Hz divides by zero.
        {0.0000004, 1000, 0, CalcErrorKind::DivisionByZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crystalMHz << " MHz, " << c.perSecond << "/s, Timer" << int{c.timer});
        EXPECT_CALC_ERROR(FindCompareSetting(c.crystalMHz, c.perSecond, c.timer), c.kind);
    }
}

// The weighed list also holds the prescaler that ended the scan, here 8, which the candidates
// leave out: four entries against three.
TEST(ScanCompareSettings, KeepsEveryPrescalerWeighed) {
    const TimerScan scan = ScanSettingsIn(TimerMode::Compare, 16, 1000, 0);
    ASSERT_EQ(scan.weighed.size(), 4u);  // 8 needs 2000 ticks and ends the scan
    EXPECT_EQ(scan.weighed[3], (TimerWeighing{.prescaler = 8, .tickUs = 0.5, .ticks = 2000}));
    EXPECT_EQ(scan.search.candidates, FindCompareSetting(16, 1000, 0).candidates);
    // Choosing the mode by argument must lead to the same result as calling the overflow search by
    // name.
    EXPECT_EQ(FindSettingIn(TimerMode::Overflow, 16, 1000, 0).candidates,
              FindTimerSetting(16, 1000, 0).candidates);
    EXPECT_EQ(FindSettingIn(TimerMode::Overflow, 16, 1000, 0).mode, TimerMode::Overflow);
}

}  // namespace
}  // namespace brisko

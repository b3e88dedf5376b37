// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace brisko {
namespace {

// What IEC 60063 says of each series, written down apart from the tables:
// n values a decade, each the rounding of 10^(i/n) to `digits` significant
// digits, except the values that the standard keeps from before (index →
// value), and some values that a reader of the standard finds in it.
struct SeriesCase {
    ESeries series;
    const char* name;
    int count;
    int digits;
    std::map<int, int> keptValues;
    std::vector<int> someMembers;
    Milliohm last;  // the last value below 10 MΩ
};

const SeriesCase kSeries[] = {
    {ESeries::E6, "E6", 6, 2, {{3, 33}, {4, 47}}, {10, 15, 22, 33, 47, 68}, 6'800'000'000},
    {ESeries::E12,
     "E12",
     12,
     2,
     {{5, 27}, {6, 33}, {7, 39}, {8, 47}, {11, 82}},
     {12, 18, 27, 39, 56, 82},
     8'200'000'000},
    {ESeries::E24,
     "E24",
     24,
     2,
     {{10, 27}, {11, 30}, {12, 33}, {13, 36}, {14, 39}, {15, 43}, {16, 47}, {22, 82}},
     {11, 13, 20, 27, 30, 33, 43, 47, 51, 62, 75, 82, 91},
     9'100'000'000},
    // No exception: the one value the standard keeps against the rounding,
    // 9,20 instead of 9,19, is in E192 only.
    {ESeries::E48, "E48", 48, 3, {}, {100, 121, 249, 301, 487, 953}, 9'530'000'000},
    {ESeries::E96, "E96", 96, 3, {}, {100, 102, 249, 301, 499, 681, 976}, 9'760'000'000},
};

int RoundedPower(int i, int n, int digits) {
    return static_cast<int>(
        std::lround(std::pow(10.0, static_cast<double>(i) / n) * std::pow(10.0, digits - 1)));
}

TEST(ESeries, DecadesAreTheSeriesOfIec60063) {
    for (const SeriesCase& c : kSeries) {
        SCOPED_TRACE(c.name);
        const auto decade = ESeriesDecade(c.series);
        ASSERT_EQ(static_cast<int>(decade.size()), c.count);
        EXPECT_EQ(ESeriesDigits(c.series), c.digits);
        EXPECT_EQ(std::adjacent_find(decade.begin(), decade.end(), std::greater_equal<>()),
                  decade.end())
            << "not strictly ascending";
        for (int i = 0; i < c.count; ++i) {
            const auto kept = c.keptValues.find(i);
            const int expected =
                kept != c.keptValues.end() ? kept->second : RoundedPower(i, c.count, c.digits);
            EXPECT_EQ(decade[static_cast<std::size_t>(i)], expected) << "index " << i;
            if (kept != c.keptValues.end()) {
                EXPECT_NE(kept->second, RoundedPower(i, c.count, c.digits))
                    << "index " << i << " is no exception";
            }
        }
        for (const int member : c.someMembers) {
            EXPECT_TRUE(std::find(decade.begin(), decade.end(), member) != decade.end())
                << member << " missing";
        }
    }
}

// Each series holds every second value of the next finer one.
TEST(ESeries, EachSeriesIsEverySecondValueOfTheFinerOne) {
    const std::pair<ESeries, ESeries> pairs[] = {
        {ESeries::E6, ESeries::E12}, {ESeries::E12, ESeries::E24}, {ESeries::E48, ESeries::E96}};
    for (const auto& [coarse, fine] : pairs) {
        SCOPED_TRACE(ESeriesName(coarse));
        const auto c = ESeriesDecade(coarse);
        const auto f = ESeriesDecade(fine);
        ASSERT_EQ(f.size(), 2 * c.size());
        for (std::size_t i = 0; i < c.size(); ++i) {
            EXPECT_EQ(c[i], f[2 * i]) << "index " << i;
        }
    }
}

TEST(ESeries, ValuesRunFromTenOhmsToTheLastBelowTenMegohms) {
    for (const SeriesCase& c : kSeries) {
        SCOPED_TRACE(c.name);
        const auto values = ESeriesValues(c.series);
        ASSERT_EQ(static_cast<int>(values.size()), 6 * c.count);
        EXPECT_EQ(values.front(), 10'000);
        EXPECT_EQ(values.back(), c.last);
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()),
                  values.end())
            << "not strictly ascending";
        // Every decade repeats the first one, ten times larger each.
        const auto decade = ESeriesDecade(c.series);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::size_t d = i / decade.size();
            Milliohm expected = values[i % decade.size()];
            for (std::size_t k = 0; k < d; ++k) {
                expected *= 10;
            }
            EXPECT_EQ(values[i], expected) << "index " << i;
        }
    }
}

// Resistors as they are sold, in milliohms, and values that a series lacks.
TEST(ESeries, HoldsTheResistorsOfItsSeries) {
    struct Member {
        ESeries series;
        Milliohm value;
        bool held;
    };
    const Member members[] = {
        {ESeries::E6, 10'000, true},            // 10 Ω
        {ESeries::E6, 4'700'000, true},         // 4,7 kΩ
        {ESeries::E6, 1'200'000, false},        // 1,2 kΩ is E12
        {ESeries::E12, 330'000, true},          // 330 Ω
        {ESeries::E12, 3'000'000, false},       // 3 kΩ is E24
        {ESeries::E24, 1'000'000'000, true},    // 1 MΩ
        {ESeries::E24, 2'700'000, true},        // 2,7 kΩ
        {ESeries::E24, 2'600'000, false},       // the rounding's 2,6 kΩ
        {ESeries::E24, 8'300'000, false},       // the rounding's 8,3 kΩ
        {ESeries::E24, 10'000'000'000, false},  // 10 MΩ is beyond the last
        {ESeries::E24, 9'100, false},           // 9,1 Ω is below the first
        {ESeries::E48, 10'500, true},           // 10,5 Ω
        {ESeries::E48, 10'200, false},          // 10,2 Ω is E96
        {ESeries::E96, 10'200, true},           // 10,2 Ω
        {ESeries::E96, 4'990'000, true},        // 4,99 kΩ
        {ESeries::E96, 97'600'000, true},       // 97,6 kΩ
        {ESeries::E96, 9'760'000'000, true},    // 9,76 MΩ
        {ESeries::E96, 4'700'000, false},       // 4,7 kΩ is no E96 value
    };
    for (const Member& m : members) {
        const auto values = ESeriesValues(m.series);
        EXPECT_EQ(std::binary_search(values.begin(), values.end(), m.value), m.held)
            << ESeriesName(m.series) << " " << m.value;
    }
}

TEST(ESeries, NamesReadAsTyped) {
    for (const SeriesCase& c : kSeries) {
        EXPECT_EQ(ESeriesName(c.series), c.name);
        EXPECT_EQ(ESeriesFromName(c.name), c.series) << c.name;
    }
    EXPECT_EQ(ESeriesFromName(" e24 "), ESeries::E24);
    EXPECT_EQ(ESeriesFromName("e96"), ESeries::E96);
    for (const char* notASeries :
         {"", "   ", "E", "E7", "E192", "E 24", "E024", "24", "EE24", "E24x", "E2", "\tE24"}) {
        EXPECT_EQ(ESeriesFromName(notASeries), std::nullopt) << "'" << notASeries << "'";
    }
}

}  // namespace
}  // namespace brisko

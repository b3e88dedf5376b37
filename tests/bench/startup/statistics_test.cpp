// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using startup_bench::least;
using startup_bench::lessPerClick;
using startup_bench::median;
using startup_bench::most;

struct SeriesCase {
    const char* name;
    std::vector<double> values;
    double median;
    double least;
    double most;
};

// The series come unsorted, as the runs recorded them.
const SeriesCase kSeries[] = {
    {"empty", {}, 0, 0, 0},
    {"one", {4.5}, 4.5, 4.5, 4.5},
    {"odd count, the middle after sorting", {9, 1, 5}, 5, 1, 9},
    {"an outlier moves the middle not", {1.25, 1.5, 300}, 1.5, 1.25, 300},
    {"even count, the mean of the two middle ones", {7, 1, 4, 2}, 3, 1, 7},
    {"negative differences", {-0.5, 0.25, -2}, -0.5, -2, 0.25},
};

TEST(StartupBenchStatistics, SeriesFigures) {
    for (const SeriesCase& c : kSeries) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(median(c.values), c.median);
        EXPECT_DOUBLE_EQ(least(c.values), c.least);
        EXPECT_DOUBLE_EQ(most(c.values), c.most);
    }
}

struct DifferenceCase {
    const char* name;
    std::vector<double> times;
    std::vector<double> less;
    std::vector<double> differences;
};

const DifferenceCase kDifferences[] = {
    {"click by click, in recorded order", {3, 1, 2}, {1, 0.5, 2}, {2, 0.5, 0}},
    {"as long as the shorter series", {5, 6, 7}, {1, 1}, {4, 5}},
    {"the other series shorter", {5}, {1, 2, 3}, {4}},
    {"no clicks", {}, {1}, {}},
};

TEST(StartupBenchStatistics, LessPerClick) {
    for (const DifferenceCase& c : kDifferences) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lessPerClick(c.times, c.less), c.differences);
    }
}

}  // namespace

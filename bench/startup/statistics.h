// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace startup_bench {

// The middle value, or the mean of the two middle values of an even count;
// 0 for no values.
double median(std::vector<double> values);

// The smallest and the largest value; 0 for no values.
double least(const std::vector<double>& values);
double most(const std::vector<double>& values);

// Per click, the first series less the second: the clicks were recorded in
// both together. As long as the shorter series.
std::vector<double> lessPerClick(const std::vector<double>& times, const std::vector<double>& less);

}  // namespace startup_bench

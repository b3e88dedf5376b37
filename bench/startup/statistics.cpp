// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "statistics.h"

#include <algorithm>
#include <cstddef>

namespace startup_bench {

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double least(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double most(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::vector<double> lessPerClick(const std::vector<double>& times,
                                 const std::vector<double>& less) {
    std::vector<double> differences;
    for (std::size_t i = 0; i < times.size() && i < less.size(); ++i) {
        differences.push_back(times[i] - less[i]);
    }
    return differences;
}

}  // namespace startup_bench

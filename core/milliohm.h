// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace brisko {

// A resistance in whole milliohms. Every standard resistor value is a whole
// number of them, so sums and ratios of resistors compare exactly.
using Milliohm = std::int64_t;

// The resistance in ohms: the double nearest to its decimal value, the same
// double that ToNumber reads from the value written in ohms ('10,2' for
// 10 200 mΩ). The division of two exact doubles rounds once, to nearest.
inline double ToOhm(Milliohm value) {
    return static_cast<double>(value) / 1000.0;
}

}  // namespace brisko

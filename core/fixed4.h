// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace brisko {

// A decimal value with exactly four places: the count of ten-thousandths in a
// signed 64-bit integer (value = count / 10000). Values shown rounded to three
// places live in this type, so the rounding never meets binary fractions.
struct Fixed4 {
    std::int64_t count = 0;

    static constexpr std::int64_t kScale = 10000;

    friend constexpr bool operator==(Fixed4, Fixed4) = default;
};

}  // namespace brisko

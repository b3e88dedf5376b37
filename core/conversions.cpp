// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/conversions.h"

#include <cmath>
#include <limits>

#include "core/calc_error.h"
#include "core/checked_math.h"

namespace brisko {
namespace {

[[noreturn]] void ThrowOverflow() {
    throw CalcError(CalcErrorKind::Overflow);
}

// Rounds half to even (the rounding mode that NearestRounding guarantees)
// and checks the rounded value against T's range. The comparison is done in
// double: the bounds of 16- and 32-bit integers are exact doubles, and a NaN
// fails both comparisons.
template <typename T>
T RoundToInteger(double x) {
    NearestRounding nearest;
    const double rounded = std::nearbyint(x);
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (!(rounded >= lowest && rounded <= highest)) {
        ThrowOverflow();
    }
    return static_cast<T>(rounded);
}

}  // namespace

Fixed4 ToFixed4(double x) {
    NearestRounding nearest;
    const double rounded = std::nearbyint(Mul(x, static_cast<double>(Fixed4::kScale)));
    // 2^63 is exact as a double; every double below it converts safely.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit)) {
        ThrowOverflow();
    }
    return Fixed4{static_cast<std::int64_t>(rounded)};
}

std::int32_t ToInt32(double x) {
    return RoundToInteger<std::int32_t>(x);
}

std::int16_t ToInt16(double x) {
    return RoundToInteger<std::int16_t>(x);
}

std::uint8_t ToByte(std::int16_t i) {
    std::uint8_t result = 0;
    if (__builtin_add_overflow(i, 0, &result)) {
        ThrowOverflow();
    }
    return result;
}

Fixed4 Runde(Fixed4 zahl) {
    // Fixed4 steps, so that the accepted range and the half-up rule come out
    // exactly: add 0.0005, multiply by the integer 1000, take the whole part
    // toward minus infinity. The whole number of thousandths is the result.
    // (Dividing it by 1000 in double and converting back gives the same count
    // below 10^11, but leaves a stray fourth decimal above that.)
    constexpr std::int64_t halfThousandth = 5;  // 0.0005 in ten-thousandths
    std::int64_t sum = 0;
    if (__builtin_add_overflow(zahl.count, halfThousandth, &sum)) {
        ThrowOverflow();
    }
    std::int64_t product = 0;
    if (__builtin_mul_overflow(sum, 1000, &product)) {
        ThrowOverflow();
    }
    std::int64_t whole = product / Fixed4::kScale;
    if (product % Fixed4::kScale < 0) {
        --whole;
    }
    std::int64_t wholeCount = 0;  // the whole number must still be a Fixed4
    if (__builtin_mul_overflow(whole, Fixed4::kScale, &wholeCount)) {
        ThrowOverflow();
    }
    return Fixed4{whole * (Fixed4::kScale / 1000)};
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cfenv>
#include <cmath>

namespace brisko {

// Raises the CalcError for a result that failed the arithmetic error rule.
[[noreturn]] void ThrowArithmeticError(double result);
[[noreturn]] void ThrowDivisionError(double dividend);

// Double arithmetic under the program's error rule: the outcome of every
// operation is tested before anyone uses it.
//  - a non-zero number divided by zero raises DivisionByZero;
//  - a result without a defined value (0/0, inf - inf) raises InvalidOperation;
//  - a result too large for a double raises Overflow.
// A result too small for a double is no error: it becomes zero or subnormal.
// They round as the current mode says: the core's operations call them while
// holding a NearestRounding.
inline double Checked(double result) {
    if (!std::isfinite(result)) [[unlikely]] {
        ThrowArithmeticError(result);
    }
    return result;
}

inline double Add(double a, double b) {
    return Checked(a + b);
}
inline double Sub(double a, double b) {
    return Checked(a - b);
}
inline double Mul(double a, double b) {
    return Checked(a * b);
}
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        ThrowDivisionError(a);
    }
    return Checked(a / b);
}

// Every figure the program shows must not depend on a rounding mode that a
// plug-in, a library or a debugger left behind. Each public core operation
// holds one of these for its duration: it switches to round-to-nearest when
// needed and puts the caller's mode back afterwards.
class NearestRounding {
  public:
    NearestRounding() noexcept : previous_(std::fegetround()) {
        if (previous_ != FE_TONEAREST) {
            std::fesetround(FE_TONEAREST);
        }
    }
    ~NearestRounding() {
        if (previous_ != FE_TONEAREST) {
            std::fesetround(previous_);
        }
    }
    NearestRounding(const NearestRounding&) = delete;
    NearestRounding& operator=(const NearestRounding&) = delete;

  private:
    int previous_;
};

}  // namespace brisko

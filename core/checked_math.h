#pragma once

#include <cfenv>

namespace brisko {

// Double arithmetic under the program's error rule: the outcome of every
// operation is tested before anyone uses it.
//  - a non-zero number divided by zero raises DivisionByZero;
//  - a result without a defined value (0/0, inf - inf) raises InvalidOperation;
//  - a result too large for a double raises Overflow.
// A result too small for a double is no error: it becomes zero or subnormal.
double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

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

#include "checked_math.h"

#include <cmath>

#include "calc_error.h"

namespace brisko {
namespace {

double Checked(double result) {
    if (std::isnan(result)) {
        throw CalcError(CalcErrorKind::InvalidOperation);
    }
    if (std::isinf(result)) {
        throw CalcError(CalcErrorKind::Overflow);
    }
    return result;
}

}  // namespace

double Add(double a, double b) {
    NearestRounding nearest;
    return Checked(a + b);
}

double Sub(double a, double b) {
    NearestRounding nearest;
    return Checked(a - b);
}

double Mul(double a, double b) {
    NearestRounding nearest;
    return Checked(a * b);
}

double Div(double a, double b) {
    NearestRounding nearest;
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a)) {
            throw CalcError(CalcErrorKind::InvalidOperation);
        }
        throw CalcError(CalcErrorKind::DivisionByZero);
    }
    return Checked(a / b);
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/checked_math.h"

#include "core/calc_error.h"

namespace brisko {

void ThrowArithmeticError(double result) {
    throw CalcError(std::isnan(result) ? CalcErrorKind::InvalidOperation : CalcErrorKind::Overflow);
}

void ThrowDivisionError(double dividend) {
    throw CalcError(dividend == 0.0 || std::isnan(dividend) ? CalcErrorKind::InvalidOperation
                                                            : CalcErrorKind::DivisionByZero);
}

}  // namespace brisko

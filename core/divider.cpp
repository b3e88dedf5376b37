// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider.h"

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/conversions.h"

namespace brisko {
namespace {

// The running sum of R1 to R`count`, formed exactly like the total so that the
// sum over all six rows equals the total bit for bit.
double PartialSum(const Widerstaende& r, int count) {
    double sum = +0.0;
    for (int j = 0; j < count; ++j) {
        sum = Add(r[static_cast<std::size_t>(j)], sum);
    }
    return sum;
}

}  // namespace

double RechneRGesamt(const Widerstaende& r) {
    NearestRounding nearest;
    return PartialSum(r, static_cast<int>(r.size()));
}

double RechneStrom(double u, double rGesamt) {
    NearestRounding nearest;
    return Div(u, rGesamt);
}

Fixed4 RechneIGesamt(double strom) {
    NearestRounding nearest;
    return Runde(ToFixed4(Mul(strom, 1000.0)));
}

Fixed4 RechneUR(const Widerstaende& r, int row, double rGesamt, double strom) {
    NearestRounding nearest;
    if (row < 1 || row > static_cast<int>(r.size())) {
        throw CalcError(CalcErrorKind::SubscriptOutOfRange);
    }
    // Resistance below the node times the current, in this order: the
    // subtraction first, then one product with the unrounded current.
    const double rest = Sub(rGesamt, PartialSum(r, row));
    return Runde(ToFixed4(Mul(rest, strom)));
}

TeilerErgebnis RechneTeiler(const Widerstaende& r, double u) {
    NearestRounding nearest;
    TeilerErgebnis result;
    result.rGesamt = RechneRGesamt(r);
    if (result.rGesamt == 0.0) {  // -0.0 too; no tolerance
        result.kurzschluss = true;
        return result;
    }
    const double strom = RechneStrom(u, result.rGesamt);
    result.iGesamt = RechneIGesamt(strom);
    for (int row = 1; row <= static_cast<int>(r.size()); ++row) {
        result.uR[static_cast<std::size_t>(row - 1)] = RechneUR(r, row, result.rGesamt, strom);
    }
    return result;
}

}  // namespace brisko

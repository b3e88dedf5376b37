// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

#include "core/fixed4.h"

namespace brisko {

// The resistors of the chain, R1 to R6: the rows of the divider window, the
// resistors brisko-cli takes, the node voltages computed.
inline constexpr std::size_t kAnzahlWiderstaende = 6;

// R1 to R6 in ohms, from the input side down to ground. A 0 is a plain wire,
// so fewer resistors are entered by leaving the remaining places at 0.
using Widerstaende = std::array<double, kAnzahlWiderstaende>;

struct TeilerErgebnis {
    double rGesamt = 0.0;      // total resistance in ohms, unrounded
    bool kurzschluss = false;  // the total is exactly zero; nothing below is computed
    Fixed4 iGesamt;            // current in mA, three decimals
    // The node voltages U1 to U6 against ground, three decimals.
    std::array<Fixed4, kAnzahlWiderstaende> uR;
};

// The steps of the computation, in the order the divider window runs them.
// Every double operation follows the arithmetic error rule, so each may
// raise CalcError(Overflow); RechneUR raises SubscriptOutOfRange for a row
// outside 1 to 6.

// +0.0, then R1 + total, R2 + total, ... in chain order.
double RechneRGesamt(const Widerstaende& r);
// I = U / total in amperes, for a non-zero total.
double RechneStrom(double u, double rGesamt);
// I in milliamperes, rounded for display.
Fixed4 RechneIGesamt(double strom);
// The voltage at the node below R`row`: (total - (R1 + ... + Rrow)) × I.
Fixed4 RechneUR(const Widerstaende& r, int row, double rGesamt, double strom);

// The whole computation; a zero total is the short circuit, not an error.
TeilerErgebnis RechneTeiler(const Widerstaende& r, double u);

}  // namespace brisko

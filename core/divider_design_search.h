// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <vector>

#include "core/e_series.h"
#include "core/milliohm.h"

namespace brisko {

// Two resistors of a series for a wanted voltage: R_oben from the input to
// the output, R_unten from the output to ground.
struct DividerPair {
    Milliohm rOben = 0;
    Milliohm rUnten = 0;
    // The output voltage: U_ein × R_unten / (R_oben + R_unten), in double
    // and in this order, with the resistances in ohms (ToOhm).
    double uAus = 0.0;

    friend bool operator==(const DividerPair&, const DividerPair&) = default;
};

// The range of R_oben + R_unten in ohms, both ends included. A total is
// inside when the double nearest to it (ToOhm) is, so that a bound typed as
// the total's decimal value includes it.
struct GesamtBereich {
    double min = 1000.0;
    double max = 100000.0;
};

// How many pairs the design shows.
inline constexpr std::size_t kMaxDividerPairs = 10;

// The best pairs of the series for the wanted voltage `uZiel` from `uEin`,
// at most kMaxDividerPairs, best first: ranked by |uAus - uZiel| in double.
// Pairs whose ratio R_oben : R_unten is the same, compared exactly, give one
// pair only: the one with the largest total inside the range. Ties go to the
// smaller R_oben, then to the smaller R_unten. Empty when no pair lies in
// the range (a range whose min is above its max included).
//
// Meant for a wanted voltage between 0 and uEin, both included; uEin may be
// negative. Raises CalcError(Overflow) when uEin × R_unten is too large for
// a double.
std::vector<DividerPair> FindDividerPairs(double uEin, double uZiel, ESeries series,
                                          GesamtBereich range);

}  // namespace brisko

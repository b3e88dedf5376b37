// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "core/milliohm.h"

namespace brisko {

// A resistance as parts lists and schematics write it: in ohms below 1 kΩ,
// in kilohms with "k" below 1 MΩ, in megohms with "M" from there; exact, with
// a decimal comma, trailing zeros dropped and no unit sign. 330 Ω → '330',
// 10,2 Ω → '10,2', 4,7 kΩ → '4,7k', 10 kΩ → '10k', 1 MΩ → '1M', 1,5 MΩ → '1,5M'.
std::string WiderstandText(Milliohm value);

// Reads a resistance in ohms as a resistor field takes it. A text that
// ToNumber reads means what ToNumber reads; beyond that come the forms that
// WiderstandText writes and parts are marked with (IEC 60062), with "k" (or
// "K") for kilohms and "M" for megohms:
//  - a multiplier after the number: '10k', '4,7k', '1M', '1,5M';
//  - the letter R, k, K or M in place of the decimal comma: '2R2' (2,2 Ω),
//    '0R47', '47R', '4k7' (4700 Ω), '1K0', '1M5'.
// These forms take digits on both sides of a comma, at least one digit
// before the letter, and no sign: a part's marking has none, and 'R47' is
// also what a schematic calls its 47th resistor. Blanks around the text are
// ignored, as by ToNumber. The value is the double nearest to the decimal
// value, the one ToNumber reads from it written in ohms: '4k7' is 4700.
// Raises CalcError(TypeMismatch) for any other text and CalcError(Overflow)
// for a value beyond a double.
double ToResistance(std::string_view text);

}  // namespace brisko

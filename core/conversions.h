// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/fixed4.h"

namespace brisko {

// Narrowing conversions between the number types. Each raises
// CalcError(Overflow) when its result does not fit the target type.

// x × 10000 rounded to the nearest integer, an exact half to the even one.
Fixed4 ToFixed4(double x);

// The integer nearest to x, an exact half to the even neighbour
// (2.5 → 2, 3.5 → 4); the range applies to the rounded value.
std::int32_t ToInt32(double x);
std::int16_t ToInt16(double x);

// 0 to 255 pass unchanged.
std::uint8_t ToByte(std::int16_t i);

// Rounds to three decimal places, an exact half going up (toward plus
// infinity, for negative values too). Accepts -922337203685.4775 to
// 922337203685.4770.
Fixed4 Runde(Fixed4 zahl);

}  // namespace brisko

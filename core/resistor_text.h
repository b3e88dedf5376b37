// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "milliohm.h"

namespace brisko {

// A resistance as parts lists and schematics write it: in ohms below 1 kΩ,
// in kilohms with "k" below 1 MΩ, in megohms with "M" from there; exact, with
// a decimal comma, trailing zeros dropped and no unit sign. 330 Ω → '330',
// 10,2 Ω → '10,2', 4,7 kΩ → '4,7k', 10 kΩ → '10k', 1 MΩ → '1M', 1,5 MΩ → '1,5M'.
std::string WiderstandText(Milliohm value);

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fixed4.h"

namespace brisko {

// Reads a decimal number with a decimal comma, whatever the machine's
// regional settings: blanks around it are ignored, a sign may lead, "," is the
// decimal separator (at most one), "." is a grouping character that is
// skipped before the comma ('4.5' reads as 45), at least one digit. An
// exponent ("E", optional sign, digits) may follow, so that every text that
// ToText writes reads back. The result is the nearest double.
// Raises CalcError(TypeMismatch) for anything else, and CalcError(Overflow)
// for a number beyond the range of a double.
double ToNumber(std::string_view text);

// The text without the blanks (spaces and tabs) around it, which the readers
// of numbers ignore.
std::string_view TrimBlanks(std::string_view text);

// Replaces every "." by ",", so that a typed decimal point acts as comma.
std::string NormalizeComma(std::string_view text);

// Decimal digits, "-" before negative values, no blanks, no grouping.
// The windows show integers of the first three widths; the 64-bit one is for
// brisko-cli, whose answers carry a Fixed4 as its count.
std::string ToText(std::uint8_t value);
std::string ToText(std::int16_t value);
std::string ToText(std::int32_t value);
std::string ToText(std::int64_t value);

// The exact value with up to four decimals, trailing zeros dropped:
// 2.0010 → '2,001', -2 → '-2', 0.5 → '0,5'.
std::string ToText(Fixed4 value);

// ToText with a '+' before a value above zero, for a deviation: '+0,807'
// (too often) and '-2,344' (too seldom) read apart; zero is '0'.
std::string ToSignedText(Fixed4 value);

// Rounded to 15 significant digits, then written like a Fixed4 without the
// limit of four decimals: 0.1 + 0.2 → '0,3', 2/3 → '0,666666666666667'.
// Magnitudes from 1E+15 and below 1E-4 take the exponent form '5,55111512312578E-17'.
std::string ToText(double value);

}  // namespace brisko

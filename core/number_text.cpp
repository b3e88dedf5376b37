// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/calc_error.h"
#include "core/checked_math.h"

namespace brisko {
namespace {

[[noreturn]] void ThrowTypeMismatch() {
    throw CalcError(CalcErrorKind::TypeMismatch);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal exponent of the leading significant digit of "int.frac" × 10^exponent,
// for a mantissa that has a non-zero digit. Only needed to tell an overflow
// from an underflow when from_chars reports a value out of range.
std::int64_t LeadingExponent(std::string_view mantissa, std::int64_t exponent) {
    const auto point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const auto firstNonZero = integer.find_first_not_of('0');
    std::int64_t position = 0;
    if (firstNonZero != std::string_view::npos) {
        position = static_cast<std::int64_t>(integer.size() - firstNonZero) - 1;
    } else {
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
        position = -static_cast<std::int64_t>(fraction.find_first_not_of('0')) - 1;
    }
    return position + exponent;
}

// Writes an integer of any width with to_chars.
template <typename T>
std::string IntegerText(T value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Writes sign, integer digits and fraction digits in the program's form.
// `digits` holds the significant digits without trailing zeros, the first
// of which has the decimal weight 10^exponent.
std::string PlainText(bool negative, std::string_view digits, int exponent) {
    std::string text;
    if (negative) {
        text += '-';
    }
    if (exponent < 0) {
        text += "0,";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text += digits.substr(0, integerDigits);
        text += ',';
        text += digits.substr(integerDigits);
    }
    return text;
}

}  // namespace

double ToNumber(std::string_view text) {
    NearestRounding nearest;

    const std::string_view body = TrimBlanks(text);

    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        negative = body[i] == '-';
        ++i;
    }

    // The mantissa in the form from_chars reads: digits, then "." for the comma.
    std::string mantissa;
    mantissa.reserve(body.size());
    bool hasComma = false;
    bool hasDigit = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            mantissa += c;
            hasDigit = true;
        } else if (c == '.' && !hasComma) {
            continue;  // grouping character, carries no value
        } else if (c == ',' && !hasComma) {
            mantissa += '.';
            hasComma = true;
        } else {
            break;
        }
    }
    if (!hasDigit) {
        ThrowTypeMismatch();
    }

    std::int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        const std::size_t digitsBegin = i;
        while (i < body.size() && IsDigit(body[i])) {
            ++i;
        }
        if (i == digitsBegin) {
            ThrowTypeMismatch();
        }
        // Exponents beyond any double's reach only need to stay beyond it.
        constexpr std::int64_t saturated = 1'000'000'000;
        const auto parsed = std::from_chars(body.data() + digitsBegin, body.data() + i, exponent);
        if (parsed.ec != std::errc{} || exponent > saturated) {
            exponent = saturated;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != body.size()) {
        ThrowTypeMismatch();
    }

    if (mantissa.find_first_not_of("0.") == std::string::npos) {
        return negative ? -0.0 : 0.0;
    }
    std::string number = mantissa;
    if (exponent != 0) {
        number += 'e';
        number += IntegerText(exponent);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (LeadingExponent(mantissa, exponent) >= 0) {
            throw CalcError(CalcErrorKind::Overflow);
        }
        value = 0.0;  // too small for a double: the nearest double is zero
    } else if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
        ThrowTypeMismatch();
    }
    return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string NormalizeComma(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string ToText(std::uint8_t value) {
    return IntegerText(value);
}
std::string ToText(std::int16_t value) {
    return IntegerText(value);
}
std::string ToText(std::int32_t value) {
    return IntegerText(value);
}
std::string ToText(std::int64_t value) {
    return IntegerText(value);
}

std::string ToText(Fixed4 value) {
    const bool negative = value.count < 0;
    // The magnitude as unsigned, so that the most negative count has one too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.count)
                                             : static_cast<std::uint64_t>(value.count);
    const auto scale = static_cast<std::uint64_t>(Fixed4::kScale);
    std::string text = negative ? "-" : "";
    text += IntegerText(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        std::string digits = IntegerText(fraction + scale).substr(1);  // four digits
        digits.erase(digits.find_last_not_of('0') + 1);
        text += ',';
        text += digits;
    }
    return text;
}

std::string ToSignedText(Fixed4 value) {
    // Appended rather than "+" + ToText(...): MinGW's GCC 12 warns about
    // that concatenation (-Wrestrict).
    std::string text = value.count > 0 ? "+" : "";
    text += ToText(value);
    return text;
}

std::string ToText(double value) {
    if (value == 0.0) {
        return "0";
    }
    if (std::isnan(value) || std::isinf(value)) {
        // No core operation hands these on; a caller that has one gets a
        // readable text rather than digits of nothing.
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    }
    // 15 significant digits: "d.dddddddddddddde±x".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), result.ptr - buffer.data());
    const auto e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    if (e > 2) {
        digits += scientific.substr(2, e - 2);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    const char* exponentBegin = scientific.data() + e + 1;
    if (*exponentBegin == '+') {
        ++exponentBegin;
    }
    std::from_chars(exponentBegin, scientific.data() + scientific.size(), exponent);

    const bool negative = value < 0;
    if (exponent >= 15 || exponent < -4) {
        std::string text = PlainText(negative, digits, 0);
        text += exponent < 0 ? "E-" : "E+";
        const std::string power = IntegerText(std::abs(exponent));
        if (power.size() < 2) {
            text += '0';
        }
        text += power;
        return text;
    }
    return PlainText(negative, digits, exponent);
}

}  // namespace brisko

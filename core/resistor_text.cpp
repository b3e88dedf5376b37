// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/resistor_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/number_text.h"

namespace brisko {
namespace {

std::string Digits(std::uint64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

struct Unit {
    std::uint64_t milliohms;  // one unit, in milliohms: a power of ten
    std::string_view suffix;
};

constexpr Unit kOhm{1'000, ""};
constexpr Unit kKiloohm{1'000'000, "k"};
constexpr Unit kMegohm{1'000'000'000, "M"};

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The power of ten that a resistor code's letter stands for, in ToNumber's
// exponent form.
std::string_view Exponent(char letter) {
    switch (letter) {
        case 'k':
        case 'K':
            return "E3";
        case 'M':
            return "E6";
        default:  // 'R'
            return "";
    }
}

// A resistor code or a number with a multiplier, written as the number that
// ToNumber reads: '4k7' as '4,7E3', '0R47' as '0,47', '4,7k' as '4,7E3'.
// Nothing for any other text. Every text this gives something for holds
// one of the letters, which ToNumber never reads.
std::optional<std::string> AsPlainNumber(std::string_view body) {
    const std::size_t at = body.find_first_of("RkKM");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const char letter = body[at];
    std::string_view integer = body.substr(0, at);
    std::string_view fraction = body.substr(at + 1);
    if (const std::size_t comma = integer.find(','); comma != std::string_view::npos) {
        // '4,7k': the multiplier after a number with a comma, and nothing
        // after it. 'R' is no multiplier: '4,7R' is no form of the code.
        if (letter == 'R' || !fraction.empty()) {
            return std::nullopt;
        }
        fraction = integer.substr(comma + 1);
        integer = integer.substr(0, comma);
        if (!IsDigits(fraction)) {
            return std::nullopt;
        }
    } else if (!fraction.empty() && !IsDigits(fraction)) {
        return std::nullopt;
    }
    if (!IsDigits(integer)) {
        return std::nullopt;
    }
    std::string number(integer);
    if (!fraction.empty()) {
        number += ',';
        number += fraction;
    }
    number += Exponent(letter);
    return number;
}

}  // namespace

std::string WiderstandText(Milliohm value) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const Unit unit = magnitude >= kMegohm.milliohms    ? kMegohm
                      : magnitude >= kKiloohm.milliohms ? kKiloohm
                                                        : kOhm;
    std::string text = negative ? "-" : "";
    text += Digits(magnitude / unit.milliohms);
    if (const std::uint64_t fraction = magnitude % unit.milliohms; fraction != 0) {
        // With the unit added, the fraction has its leading zeros: 4,07k.
        std::string places = Digits(fraction + unit.milliohms).substr(1);
        places.erase(places.find_last_not_of('0') + 1);
        text += ',';
        text += places;
    }
    text += unit.suffix;
    return text;
}

double ToResistance(std::string_view text) {
    if (const std::optional<std::string> number = AsPlainNumber(TrimBlanks(text))) {
        return ToNumber(*number);
    }
    return ToNumber(text);
}

}  // namespace brisko

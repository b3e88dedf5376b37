// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "resistor_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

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

}  // namespace brisko

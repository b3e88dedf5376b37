// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/e_series.h"

#include <array>
#include <cstddef>

namespace brisko {
namespace {

// The decades as IEC 60063 lists them. E6, E12 and E24 keep the values that
// were in use before the series was a geometric one (2,7 3,3 3,9 4,7 8,2
// rather than 2,6 3,2 3,8 4,6 8,3), so they are no rounding of 10^(i/n); E48
// and E96 are that rounding to three digits.
constexpr std::array<std::int16_t, 6> kE6 = {10, 15, 22, 33, 47, 68};

constexpr std::array<std::int16_t, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

constexpr std::array<std::int16_t, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,  //
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,  //
};

constexpr std::array<std::int16_t, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,  //
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,  //
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,  //
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,  //
};

constexpr std::array<std::int16_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,  //
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,  //
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,  //
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,  //
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,  //
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,  //
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,  //
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,  //
};

// 10 Ω, 100 Ω, 1 kΩ, 10 kΩ, 100 kΩ and 1 MΩ.
constexpr int kDecades = 6;

// The decade's values from 10 Ω, then from 100 Ω, ... from 1 MΩ, in
// milliohms. In the decade from 10 Ω the last digit counts 1 Ω in a two-digit
// series (47 is 47 Ω) and 0,1 Ω in a three-digit one (102 is 10,2 Ω).
template <std::size_t N>
constexpr std::array<Milliohm, N * kDecades> AllDecades(const std::array<std::int16_t, N>& decade,
                                                        int digits) {
    std::array<Milliohm, N * kDecades> values{};
    Milliohm scale = digits == 2 ? 1000 : 100;
    std::size_t next = 0;
    for (int d = 0; d < kDecades; ++d) {
        for (const std::int16_t digits : decade) {
            values[next++] = digits * scale;
        }
        scale *= 10;
    }
    return values;
}

constexpr auto kE6Values = AllDecades(kE6, 2);
constexpr auto kE12Values = AllDecades(kE12, 2);
constexpr auto kE24Values = AllDecades(kE24, 2);
constexpr auto kE48Values = AllDecades(kE48, 3);
constexpr auto kE96Values = AllDecades(kE96, 3);

}  // namespace

std::string_view ESeriesName(ESeries series) {
    switch (series) {
        case ESeries::E6:
            return "E6";
        case ESeries::E12:
            return "E12";
        case ESeries::E24:
            return "E24";
        case ESeries::E48:
            return "E48";
        case ESeries::E96:
            return "E96";
    }
    return {};
}

std::optional<ESeries> ESeriesFromName(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name[0] != 'E' && name[0] != 'e') {
        return std::nullopt;
    }
    for (const ESeries series : kAllESeries) {
        if (name.substr(1) == ESeriesName(series).substr(1)) {
            return series;
        }
    }
    return std::nullopt;
}

std::span<const std::int16_t> ESeriesDecade(ESeries series) {
    switch (series) {
        case ESeries::E6:
            return kE6;
        case ESeries::E12:
            return kE12;
        case ESeries::E24:
            return kE24;
        case ESeries::E48:
            return kE48;
        case ESeries::E96:
            return kE96;
    }
    return {};
}

int ESeriesDigits(ESeries series) {
    return series == ESeries::E48 || series == ESeries::E96 ? 3 : 2;
}

std::span<const Milliohm> ESeriesValues(ESeries series) {
    switch (series) {
        case ESeries::E6:
            return kE6Values;
        case ESeries::E12:
            return kE12Values;
        case ESeries::E24:
            return kE24Values;
        case ESeries::E48:
            return kE48Values;
        case ESeries::E96:
            return kE96Values;
    }
    return {};
}

}  // namespace brisko

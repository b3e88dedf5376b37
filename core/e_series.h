// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/milliohm.h"

namespace brisko {

// The standard resistor series of IEC 60063 that the divider design offers.
enum class ESeries { E6, E12, E24, E48, E96 };

inline constexpr ESeries kDefaultESeries = ESeries::E24;

// The series from the coarsest to the finest, as a list offers them.
inline constexpr std::array<ESeries, 5> kAllESeries = {ESeries::E6, ESeries::E12, ESeries::E24,
                                                       ESeries::E48, ESeries::E96};

// "E6", "E12", "E24", "E48", "E96".
std::string_view ESeriesName(ESeries series);

// The series of a name as a user types it: blanks around it and the case of
// the "E" do not matter (' e24 ' is E24); anything else is no series.
std::optional<ESeries> ESeriesFromName(std::string_view name);

// One decade as IEC 60063 lists it, in significant digits: E6 to E24 with
// two (10 for 1,0 up to 82 or 91), E48 and E96 with three (100 for 1,00 up
// to 953 or 976).
std::span<const std::int16_t> ESeriesDecade(ESeries series);
int ESeriesDigits(ESeries series);

// Every value of the series from 10 Ω up to the last one below 10 MΩ: six
// decades, ascending.
std::span<const Milliohm> ESeriesValues(ESeries series);

}  // namespace brisko

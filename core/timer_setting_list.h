// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "timer_press.h"

namespace brisko {

// The list of every timer setting that the search weighs for a press's
// inputs, for both timers, as texts ready to be shown in a table.

// The columns, headers with their units.
inline constexpr std::array<std::string_view, 7> kTimerSettingColumns{
    "Timer",         "Prescaler (Teiler)", "Timervorgabewert", "Frequenz in Hz",
    "Abstand in us", "Abweichung in %",    "Bewertung",
};

// Where each column stands in kTimerSettingColumns and in a row's texts.
enum TimerSettingColumn : std::size_t {
    kColumnTimer,
    kColumnTeiler,
    kColumnTimervorgabe,
    kColumnFrequenz,
    kColumnAbstand,
    kColumnAbweichung,
    kColumnBewertung,
};

// One prescaler of one timer, or, when a timer has none to list, the reason.
struct TimerSettingRow {
    std::uint8_t timerNumber = 0;
    std::int16_t prescaler = 0;  // 0 on a row that gives a reason
    // "Timer0"; the prescaler, preload, frequency and interval as the result
    // labels would show them, "-" where there are none; the deviation of the
    // achieved from the wanted rate in percent, '+' when the interrupts come
    // too often; "gewählt", "möglich", or "passt nicht: " and why.
    std::array<std::string, kTimerSettingColumns.size()> texts;
    bool chosen = false;     // the one the search chooses for this timer
    bool choosable = false;  // a setting the search may choose, and the window may show
};

// Every prescaler that the search weighs, Timer0's first, each timer's in
// scan order: the candidates, those whose tick count is 0 or beyond the
// timer's range, and the one that ends the scan. `input` is what the user had
// entered for a press (its timer does not matter); it is normalised and read
// as the press does. A refused input, or a search that fails, gives one row
// for the timer with the reason.
std::vector<TimerSettingRow> ListTimerSettings(const TimerPressInput& input);

// What the list is of: "Quarz 16 MHz, Interrupts pro Sekunde: 1000", with
// the two texts as the press normalises them.
std::string TimerSettingListCaption(const TimerPressInput& input);

}  // namespace brisko

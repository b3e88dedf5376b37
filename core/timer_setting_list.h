// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/timer_mode.h"
#include "core/timer_press_input.h"

namespace brisko {

// The list of every timer setting that the searches of both modes weigh
// for a press's inputs, for both timers, as texts ready to be shown in a
// table.

// The columns, headers with their units. One column holds the value the
// program writes: the preload in overflow mode, the compare value in compare
// mode, as the row's Betriebsart says; its header names both.
inline constexpr std::array<std::string_view, 9> kTimerSettingColumns{
    "Timer",          "Betriebsart",   "Prescaler (Teiler)", "Timervorgabe / Vergleichswert",
    "Frequenz in Hz", "Am Chip in Hz", "Abstand in us",      "Abweichung in %",
    "Bewertung",
};

// Where each column stands in kTimerSettingColumns and in a row's texts.
enum TimerSettingColumn : std::size_t {
    kColumnTimer,
    kColumnBetriebsart,
    kColumnTeiler,
    kColumnTimervorgabe,
    kColumnFrequenz,
    kColumnAmChip,
    kColumnAbstand,
    kColumnAbweichung,
    kColumnBewertung,
};

// The text of a cell that has nothing to show.
inline constexpr std::string_view kNoSettingText = "-";

// One prescaler of one timer in one mode, or, when a timer has none to list
// in that mode, the reason.
struct TimerSettingRow {
    std::uint8_t timerNumber = 0;
    std::int16_t prescaler = 0;  // 0 on a row that gives a reason
    // "Timer0"; "Überlauf" or "Vergleich (CTC)"; the prescaler, the value
    // the program writes, the frequency as the result labels would show
    // them; what the chip reaches: for an overflow row the model's rate
    // ("995,892 bis 996,016" where the main loop makes a difference, "kommt
    // nicht mit" where the program cannot keep up), for a compare row the
    // frequency itself; the interval as the labels show it; the deviation of
    // the calculated from the wanted rate in percent, '+' when the
    // interrupts come too often; "gewählt", "möglich", or "passt nicht: " and
    // why. "-" where there is none.
    std::array<std::string, kTimerSettingColumns.size()> texts;
    bool chosen = false;     // the one a press in this mode shows for this timer
    bool choosable = false;  // a setting the press may show, and the window too
    TimerMode mode = TimerMode::Overflow;
};

// Every prescaler that the searches weigh: for Timer0 and then Timer1, the
// overflow mode's rows and then the compare mode's, each in scan order: the
// candidates, those whose tick count is 0 or beyond the timer's range, and
// the one that ends the scan. A timer's two modes stand together, so that a
// reader compares the chip's rate of an overflow setting with the exact one
// of the compare mode a few rows below. `input` is what the user had entered
// for a press (its timer and mode do not matter); it is normalised and read
// as the press does. A refused input, or a search that fails, gives one row
// for the timer and mode with the reason.
std::vector<TimerSettingRow> ListTimerSettings(const TimerPressInput& input);

// The index in `rows` of the setting that a press with `timerNumber` and
// `mode` shows: that timer's chosen row in that mode. When that press finds
// none, its message points to the other timer, and the other timer's chosen
// row in that mode stands for it. None when neither timer has one.
std::optional<std::size_t> PressChoiceRow(const std::vector<TimerSettingRow>& rows,
                                          std::uint8_t timerNumber, TimerMode mode);

// What the list is of: "Quarz 16 MHz, Interrupts pro Sekunde: 1000", with
// the two texts as the press normalises them.
std::string TimerSettingListCaption(const TimerPressInput& input);

}  // namespace brisko

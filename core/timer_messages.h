// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "core/interrupt_routine.h"
#include "core/timer_mode.h"
#include "core/timer_search.h"

namespace brisko {

// The German texts of the timer window and of brisko-cli's timer: its
// refusals, why no setting fits, and the lines under a setting. A line break
// inside a text is a single carriage return, as in messages.h.

// Why a timer search found no setting to show: the interval is too long for
// the timer (with the longest it reaches), too short for the crystal, not
// positive, or no candidate is accurate enough. Only for a result without a
// chosen candidate.
std::string NoTimerSettingMessage(const TimerSearchResult& result);

// The mode's name where a table or a choice names it: "Überlauf",
// "Vergleich (CTC)".
std::string TimerModeName(TimerMode mode);

// The refusal of a compare setting whose interrupts come faster than the
// program serves them: every `intervalCycles` crystal clocks, with a crystal
// of `crystalMHz` (as read) and `crystalHz` (as the program names it).
std::string CompareTooFastMessage(std::int32_t intervalCycles, double crystalMHz,
                                  std::int32_t crystalHz);

// The line under an overflow setting's figures that says what its program
// reaches on the chip, or that the program cannot keep up; empty when the
// chip reaches what the figures show.
std::string OverflowChipNote(const OverflowChipTiming& chip, double crystalMHz,
                             std::int32_t crystalHz);

// The refusals of a crystal frequency that no search can use: one below
// zero, and one above zero that gives 0 Hz once rounded to whole hertz.
std::string NegativeCrystalMessage();
std::string CrystalRoundsToZeroHzMessage();

// The refusal of a number of interrupts per second below zero.
std::string NotPositiveCountMessage();

}  // namespace brisko

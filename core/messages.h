// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "calc_error.h"
#include "e_series.h"
#include "interrupt_routine.h"
#include "io_failure.h"
#include "timer_mode.h"
#include "timer_search.h"

namespace brisko {

// The German texts that the windows and brisko-cli show to the user. A line
// break inside a text is a single carriage return, as the message boxes
// expect; a terminal shows it after turning it into a line feed.

// A failed calculation, in words a hobbyist understands, with the kind's name.
std::string ErrorMessage(CalcErrorKind kind);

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

// The divider's answer to a total resistance of zero.
std::string ShortCircuitMessage();

// The refusals of the divider design: a wanted voltage that no pair of
// resistors gives (0, the input voltage, or beyond them), a series name that
// is none (as typed), a range of totals whose smallest end is the larger,
// and a range in which no two resistors of the series add up to a total.
std::string WantedVoltageOutsideMessage();
std::string UnknownSeriesMessage(std::string_view typed);
std::string RangeReversedMessage();
std::string NoPairInRangeMessage(ESeries series, double min, double max);

// What the divider design's dialog shows while its wanted voltage is empty,
// before the user has typed one.
std::string WantedVoltageMissingHint();

// Why writing failed, as one sentence of its own: for a code of no kind of
// its own, the code with the system's description where it has one.
std::string WriteFailureReason(const IoFailure& failure);

// The message of a failed save of `file`, with the reason on its own line.
std::string SaveFailedMessage(std::string_view file, const IoFailure& failure);

// "Die Ausgabe konnte nicht geschrieben werden: " and the reason, one line.
std::string WriteFailedMessage(const IoFailure& failure);

// Why reading failed, from the same table as WriteFailureReason; where the
// sentence names the stream or what was being done, it names the input and
// reading.
std::string ReadFailureReason(const IoFailure& failure);

// "Die Eingabe konnte nicht gelesen werden: " and the reason, one line.
std::string ReadFailedMessage(const IoFailure& failure);

}  // namespace brisko

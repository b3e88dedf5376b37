// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "core/e_series.h"

namespace brisko {

// The German texts of the divider window, the divider design's dialog and
// brisko-cli's teiler. A line break inside a text is a single carriage
// return, as in messages.h.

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

}  // namespace brisko

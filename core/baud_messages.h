// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// The German texts about the baud rate, for the windows and brisko-cli.

// The refusal of a typed baud rate that is no whole number above 0.
std::string NotPositiveBaudMessage();

// Why a UBRR cannot be set: 'UBRR wäre -1, mindestens 0' or 'UBRR wäre 5207,
// höchstens 4095'. Only for a UBRR outside 0 to 4095.
std::string UbrrOutOfRangeText(std::int32_t ubrr);

// The line beside the timer window's results when the program's rate `baud`
// does not work at normal speed (the speed `$baud` sets) with a crystal of
// `crystalMHz` (as read) and `crystalHz` (as `$crystal` names it): its error,
// or why it cannot be set, and the nearest standard rate that works, with its
// error: 'Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht
// zuverlässig. 4800 Baud: +0,16 %.' Empty when the rate works. The errors of
// CheckBaudRate.
std::string BaudRateNote(double crystalMHz, std::int32_t crystalHz, std::int32_t baud);

// What a baud table is of: 'Quarz 3,6864 MHz ($crystal = 3686400)'.
std::string BaudTableCaption(double crystalMHz, std::int32_t crystalHz);

// The limits the table's marks follow, and the speed `$baud` sets.
std::string BaudLimitsHint();

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/baud_rate.h"
#include "core/calc_error.h"

namespace brisko {

// The baud rates for one crystal as texts ready to be shown in a table, and
// the way from what the user typed to them.

// The columns, headers with their units: the rate, then UBRR, the rate the
// chip reaches, its error and the verdict at normal speed (what `$baud`
// sets), then the same with U2X.
inline constexpr std::array<std::string_view, 9> kBaudRateColumns{
    "Baudrate",          "UBRR",         "Erreicht in Baud",         "Abweichung in %",
    "Bewertung",         "UBRR mit U2X", "Erreicht mit U2X in Baud", "Abweichung mit U2X in %",
    "Bewertung mit U2X",
};

// Where each column stands in kBaudRateColumns and in a row's texts. The
// columns of a speed follow its first one in the same order.
enum BaudRateColumn : std::size_t {
    kBaudColumnRate,
    kBaudColumnUbrr,
    kBaudColumnErreicht,
    kBaudColumnAbweichung,
    kBaudColumnBewertung,
    kBaudColumnUbrrU2x,
    kBaudColumnErreichtU2x,
    kBaudColumnAbweichungU2x,
    kBaudColumnBewertungU2x,
};

// One rate on one crystal. For each speed: the UBRR, the rate reached and the
// error as three decimals ('+' when the chip is too fast), and the verdict:
// "passt", "passt nicht: Grenze ±2 %" (±1,5 % with U2X), or "nicht möglich: "
// and why (UbrrOutOfRangeText). "-" where a UBRR cannot be set.
struct BaudRateRow {
    BaudRateCheck check;  // the figures behind the texts; Works(check.normal) marks the row
    std::array<std::string, kBaudRateColumns.size()> texts;

    friend bool operator==(const BaudRateRow&, const BaudRateRow&) = default;
};

// The row of `baud` on a crystal of `crystalHz`; the errors of CheckBaudRate.
BaudRateRow BaudRateRowFor(std::int32_t crystalHz, std::int32_t baud);

// The rows of every standard rate (kStandardBaudRates), ascending; the errors
// of CheckBaudRate.
std::vector<BaudRateRow> StandardBaudRateRows(std::int32_t crystalHz);

// A typed value that the table refuses, in words.
struct BaudMessage {
    std::string text;
};

// A crystal as read: in MHz as typed, and in whole Hz as `$crystal` names it.
struct BaudCrystal {
    double crystalMHz = 0.0;
    std::int32_t crystalHz = 0;
};

// The crystal typed in MHz, read as the timer press reads ComboQuarz: "."
// taken for ",", refused with the press's messages when below zero or when it
// gives 0 Hz. Raises CalcError: TypeMismatch for a text that is no number,
// Overflow from 2147,4836475 MHz on (CrystalHz). A crystal of 0 passes; the
// calculation reports it.
std::variant<BaudCrystal, BaudMessage> ReadBaudCrystal(std::string_view quarz);

// A typed baud rate: a decimal number ("." groups digits, "," is the decimal
// comma, as every number the program reads) that is whole and above 0, or the
// refusal NotPositiveBaudMessage. Raises CalcError: TypeMismatch for a text
// that is no number, Overflow for a rate beyond 2147483647.
std::variant<std::int32_t, BaudMessage> ReadBaudRate(std::string_view text);

// The table for a crystal: its figures as read and the rows.
struct BaudTable {
    BaudCrystal crystal;
    std::vector<BaudRateRow> rows;
};

// How a table ends: with its rows, with a refusal, or with the kind of the
// CalcError that stopped it.
using BaudTableOutcome = std::variant<BaudTable, BaudMessage, CalcErrorKind>;

// The table of the baud rates for the crystal typed in `quarz`, in MHz: the
// standard rates, or only the rate typed in `baud`. The crystal is read
// first, then the rate, each refused as its reader refuses it; then the rows
// are worked out. Every CalcError on the way ends the table and comes back
// as its kind, never as an exception.
BaudTableOutcome ListBaudRates(std::string_view quarz,
                               std::optional<std::string_view> baud = std::nullopt);

}  // namespace brisko

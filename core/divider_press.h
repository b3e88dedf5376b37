// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/calc_error.h"
#include "core/divider.h"

namespace brisko {

// What the user has entered in the divider window when pressing "Berechne".
struct DividerPressInput {
    // The texts of txtR(0) to txtR(5): R1 to R6 in ohms.
    std::array<std::string, kAnzahlWiderstaende> r;
    std::string u;  // text of txtUEingang: the input voltage
};

// The texts of DividerPressInput, by the field that holds them: R1 to R6
// (r[0] to r[5], txtR(0) to txtR(5)), then the input voltage (u, txtUEingang).
enum class DividerInputField { R1, R2, R3, R4, R5, R6, U };

// The field of the resistor in `row` of r, 0 to 5.
DividerInputField ResistorField(std::size_t row);

// The result labels after a press that ran to its end.
struct DividerFigures {
    std::string rGesamt;                              // LabelRGesamt
    std::string iGesamt;                              // LabelIGesamt
    std::array<std::string, kAnzahlWiderstaende> uR;  // LabelUR(0) to LabelUR(5): U1 to U6
};

// A total resistance of zero: the voltage is not read.
struct DividerShortCircuit {
    std::string rGesamt;  // LabelRGesamt
    std::string message;
};

// A CalcError ended the press where it arose. The labels written before it
// stay on screen; each of them is here as far as the press got.
struct DividerError {
    CalcErrorKind kind = CalcErrorKind::TypeMismatch;
    std::optional<std::string> rGesamt;  // LabelRGesamt
    std::optional<std::string> iGesamt;  // LabelIGesamt
    std::vector<std::string> uR;         // LabelUR(0) onwards: U1, U2, ... as far as computed
};

// How a press ends: with all the results, with the short circuit, or with
// an error.
using DividerPressOutcome = std::variant<DividerFigures, DividerShortCircuit, DividerError>;

// What the window shows after the press. A part that is absent, and a row
// beyond the end of a list, stays on screen as it was.
struct DividerPressResult {
    // txtR(0) onwards, after the press filled and normalised them, up to and
    // including the row that it read last: all of them unless an error
    // stopped the press at a row.
    std::vector<std::string> r;
    // txtUEingang after normalisation, once the press has come to read it.
    std::optional<std::string> u;

    DividerPressOutcome outcome;
    // The field whose text the press could not read, for the user to
    // correct: a resistor or the voltage that is no number (TypeMismatch, or
    // Overflow beyond a double). None when every text it came to was read,
    // also when a calculation with them failed.
    std::optional<DividerInputField> refused;

    // The result labels as the press wrote them, whatever the outcome: null,
    // or an empty list, for a label it did not write.
    const std::string* rGesamt() const;
    const std::string* iGesamt() const;
    std::span<const std::string> uR() const;
    // The short circuit's message, or the kind of the error; null otherwise.
    const std::string* message() const;
    const CalcErrorKind* error() const;
};

// The press, in this order: row by row, an empty resistor becomes '0', its
// "." become ",", it is read (ToResistance: '4700', '4,7k' and '4k7' alike)
// and added to the running total; the total is
// shown; a total of zero ends in the short-circuit message without reading
// the voltage; otherwise the voltage is normalised and read, and the current
// and the six node voltages follow one after the other. Every CalcError ends
// the press where it arose and comes back as a DividerError, never as an
// exception.
DividerPressResult RunDividerPress(const DividerPressInput& input);

}  // namespace brisko

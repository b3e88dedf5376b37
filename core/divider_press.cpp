// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "divider_press.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "divider.h"
#include "divider_messages.h"
#include "number_text.h"
#include "overloaded.h"
#include "resistor_text.h"

namespace brisko {
namespace {

// A label of a press that an error ended: null when the press had not come to it.
const std::string* Written(const std::optional<std::string>& label) {
    return label ? &*label : nullptr;
}

}  // namespace

TeilerInputField ResistorField(std::size_t row) {
    static constexpr std::array<TeilerInputField, kAnzahlWiderstaende> kFields{
        TeilerInputField::R1, TeilerInputField::R2, TeilerInputField::R3,
        TeilerInputField::R4, TeilerInputField::R5, TeilerInputField::R6,
    };
    return kFields.at(row);
}

TeilerPressResult RunTeilerPress(const TeilerPressInput& input) {
    TeilerPressResult result;
    // The labels as far as the press has written them, for an error to leave
    // standing.
    TeilerError written;
    // The field whose text is being read, while it is.
    std::optional<TeilerInputField> reading;
    try {
        // The total is formed while the fields are read, so that an error
        // stops the press at the row that caused it. Rows not read yet are 0
        // in `widerstaende` and leave the running total as it is.
        Widerstaende widerstaende{};
        double rGesamt = 0.0;
        for (std::size_t row = 0; row < widerstaende.size(); ++row) {
            // A text of blanks is not empty and goes on to fail as no number.
            const std::string& typed = input.r[row];
            result.r.push_back(NormalizeComma(typed.empty() ? ToText(std::int16_t{0}) : typed));
            reading = ResistorField(row);
            widerstaende[row] = ToResistance(result.r.back());
            reading.reset();
            rGesamt = RechneRGesamt(widerstaende);
        }
        written.rGesamt = ToText(rGesamt);

        if (rGesamt == 0.0) {
            result.outcome = TeilerShortCircuit{
                .rGesamt = std::move(*written.rGesamt),
                .message = ShortCircuitMessage(),
            };
            return result;
        }

        // The voltage is read like the resistors, so that '4.5' means 4.5 V;
        // an empty field is no number.
        result.u = NormalizeComma(input.u);
        reading = TeilerInputField::U;
        const double u = ToNumber(*result.u);
        reading.reset();

        const double strom = RechneStrom(u, rGesamt);
        written.iGesamt = ToText(RechneIGesamt(strom));
        for (int row = 1; row <= static_cast<int>(widerstaende.size()); ++row) {
            written.uR.push_back(ToText(RechneUR(widerstaende, row, rGesamt, strom)));
        }

        TeilerFigures figures{
            .rGesamt = std::move(*written.rGesamt),
            .iGesamt = std::move(*written.iGesamt),
            .uR = {},
        };
        std::ranges::move(written.uR, figures.uR.begin());
        result.outcome = std::move(figures);
    } catch (const CalcError& error) {
        written.kind = error.kind();
        result.outcome = std::move(written);
        result.refused = reading;
    }
    return result;
}

const std::string* TeilerPressResult::rGesamt() const {
    return std::visit(
        Overloaded{
            [](const TeilerFigures& figures) { return &figures.rGesamt; },
            [](const TeilerShortCircuit& shortCircuit) { return &shortCircuit.rGesamt; },
            [](const TeilerError& error) { return Written(error.rGesamt); },
        },
        outcome);
}

const std::string* TeilerPressResult::iGesamt() const {
    return std::visit(Overloaded{
                          [](const TeilerFigures& figures) { return &figures.iGesamt; },
                          [](const TeilerShortCircuit&) -> const std::string* { return nullptr; },
                          [](const TeilerError& error) { return Written(error.iGesamt); },
                      },
                      outcome);
}

std::span<const std::string> TeilerPressResult::uR() const {
    using Labels = std::span<const std::string>;
    return std::visit(Overloaded{
                          [](const TeilerFigures& figures) -> Labels { return figures.uR; },
                          [](const TeilerShortCircuit&) -> Labels { return {}; },
                          [](const TeilerError& error) -> Labels { return error.uR; },
                      },
                      outcome);
}

const std::string* TeilerPressResult::message() const {
    const auto* shortCircuit = std::get_if<TeilerShortCircuit>(&outcome);
    return shortCircuit ? &shortCircuit->message : nullptr;
}

const CalcErrorKind* TeilerPressResult::error() const {
    const auto* error = std::get_if<TeilerError>(&outcome);
    return error ? &error->kind : nullptr;
}

}  // namespace brisko

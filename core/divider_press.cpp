// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_press.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/divider.h"
#include "core/divider_messages.h"
#include "core/number_text.h"
#include "core/overloaded.h"
#include "core/resistor_text.h"

namespace brisko {
namespace {

// A label of a press that an error ended: null when the press had not come to it.
const std::string* Written(const std::optional<std::string>& label) {
    return label ? &*label : nullptr;
}

}  // namespace

DividerInputField ResistorField(std::size_t row) {
    static constexpr std::array<DividerInputField, kAnzahlWiderstaende> kFields{
        DividerInputField::R1, DividerInputField::R2, DividerInputField::R3,
        DividerInputField::R4, DividerInputField::R5, DividerInputField::R6,
    };
    return kFields.at(row);
}

DividerPressResult RunDividerPress(const DividerPressInput& input) {
    DividerPressResult result;
    // The labels as far as the press has written them, for an error to leave
    // standing.
    DividerError written;
    // The field whose text is being read, while it is.
    std::optional<DividerInputField> reading;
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
            result.outcome = DividerShortCircuit{
                .rGesamt = std::move(*written.rGesamt),
                .message = ShortCircuitMessage(),
            };
            return result;
        }

        // The voltage is read like the resistors, so that '4.5' means 4.5 V;
        // an empty field is no number.
        result.u = NormalizeComma(input.u);
        reading = DividerInputField::U;
        const double u = ToNumber(*result.u);
        reading.reset();

        const double strom = RechneStrom(u, rGesamt);
        written.iGesamt = ToText(RechneIGesamt(strom));
        for (int row = 1; row <= static_cast<int>(widerstaende.size()); ++row) {
            written.uR.push_back(ToText(RechneUR(widerstaende, row, rGesamt, strom)));
        }

        DividerFigures figures{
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

const std::string* DividerPressResult::rGesamt() const {
    return std::visit(
        Overloaded{
            [](const DividerFigures& figures) { return &figures.rGesamt; },
            [](const DividerShortCircuit& shortCircuit) { return &shortCircuit.rGesamt; },
            [](const DividerError& error) { return Written(error.rGesamt); },
        },
        outcome);
}

const std::string* DividerPressResult::iGesamt() const {
    return std::visit(Overloaded{
                          [](const DividerFigures& figures) { return &figures.iGesamt; },
                          [](const DividerShortCircuit&) -> const std::string* { return nullptr; },
                          [](const DividerError& error) { return Written(error.iGesamt); },
                      },
                      outcome);
}

std::span<const std::string> DividerPressResult::uR() const {
    using Labels = std::span<const std::string>;
    return std::visit(Overloaded{
                          [](const DividerFigures& figures) -> Labels { return figures.uR; },
                          [](const DividerShortCircuit&) -> Labels { return {}; },
                          [](const DividerError& error) -> Labels { return error.uR; },
                      },
                      outcome);
}

const std::string* DividerPressResult::message() const {
    const auto* shortCircuit = std::get_if<DividerShortCircuit>(&outcome);
    return shortCircuit ? &shortCircuit->message : nullptr;
}

const CalcErrorKind* DividerPressResult::error() const {
    const auto* error = std::get_if<DividerError>(&outcome);
    return error ? &error->kind : nullptr;
}

}  // namespace brisko

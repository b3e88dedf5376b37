// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/divider_design_command.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/option_words.h"
#include "cli/usage_error.h"
#include "core/calc_error.h"
#include "core/divider_design_press.h"
#include "core/messages.h"
#include "core/overloaded.h"

namespace brisko::cli {
namespace {

constexpr std::string_view kDesignUsage =
    "brisko-cli teiler --ziel U_EIN U_AUS [--reihe E24] [--gesamt MIN MAX]";

// The problem with the command line, if there is one.
std::optional<std::string> ParseDesignArgs(std::span<const std::string_view> args,
                                           DividerDesignInput& input) {
    const CommandWords words = SplitOptionWords(args, {"--reihe"}, {"--gesamt"});
    for (const OptionWord& option : words.options) {
        if (option.name == "--ziel") {
            continue;
        }
        if (option.name == "--reihe") {
            if (!option.value) {
                return "Nach --reihe fehlt die Reihe (E6, E12, E24, E48 oder E96).";
            }
            input.reihe = *option.value;
        } else if (option.name.starts_with("--reihe=")) {
            input.reihe = option.name.substr(std::string_view("--reihe=").size());
        } else if (option.name == "--gesamt") {
            if (!option.secondValue) {
                return "Nach --gesamt fehlen die Grenzen MIN und MAX (Ohm).";
            }
            input.gesamtMin = *option.value;
            input.gesamtMax = *option.secondValue;
        } else {
            return "Unbekannte Option " + std::string(option.name) + ".";
        }
    }
    if (words.numbers.size() != 2) {
        return "teiler --ziel erwartet genau zwei Zahlen: U_EIN und U_AUS.";
    }
    input.uEingang = words.numbers[0];
    input.uZiel = words.numbers[1];
    return std::nullopt;
}

constexpr std::size_t kColumns = 6;

// The cells of one row, left to right.
using TableRow = std::array<std::string, kColumns>;

// Every column as wide as its widest cell, the values right-aligned, two
// blanks between columns. The texts are ASCII, so a byte is a column.
void PrintTable(std::ostream& out, const std::vector<TableRow>& rows) {
    std::array<std::size_t, kColumns> widths{};
    for (const TableRow& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    for (const TableRow& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            out << (c == 0 ? "" : "  ") << std::string(widths[c] - row[c].size(), ' ') << row[c];
        }
        out << '\n';
    }
}

}  // namespace

int RunDividerDesignCommand(std::span<const std::string_view> args, std::ostream& out,
                            std::ostream& err) {
    DividerDesignInput input;
    if (const auto problem = ParseDesignArgs(args, input)) {
        return UsageError(err, *problem, kDesignUsage);
    }
    return std::visit(
        Overloaded{
            [&](const std::vector<DividerDesignRow>& found) {
                std::vector<TableRow> rows{{"R_oben", "R_unten", "U_aus (V)", "Abweichung (mV)",
                                            "Abweichung (%)", "Strom (mA)"}};
                for (const DividerDesignRow& pair : found) {
                    rows.push_back({pair.rOben, pair.rUnten, pair.uAus, pair.abweichungMv,
                                    pair.abweichungProzent, pair.strom});
                }
                PrintTable(out, rows);
                return kExitResult;
            },
            [&](const DividerDesignMessage& message) {
                err << TerminalText(message.text) << '\n';
                return kExitNoResult;
            },
            [&](CalcErrorKind kind) {
                err << TerminalText(ErrorMessage(kind)) << '\n';
                return kExitNoResult;
            },
        },
        RunDividerDesign(input));
}

}  // namespace brisko::cli

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/baud_command.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/option_words.h"
#include "cli/usage_error.h"
#include "cli/wrapped_text.h"
#include "core/baud_messages.h"
#include "core/baud_rate_table.h"
#include "core/calc_error.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/overloaded.h"

namespace brisko::cli {
namespace {

constexpr std::string_view kBaudUsage = "brisko-cli baud QUARZ_MHZ [BAUD]";

// The five columns of one speed in kBaudRateColumns and a row's texts: the
// rate, then UBRR, the rate reached, the error and the verdict.
using SpeedColumns = std::array<std::size_t, 5>;
constexpr SpeedColumns kNormalColumns{kBaudColumnRate, kBaudColumnUbrr, kBaudColumnErreicht,
                                      kBaudColumnAbweichung, kBaudColumnBewertung};
constexpr SpeedColumns kU2xColumns{kBaudColumnRate, kBaudColumnUbrrU2x, kBaudColumnErreichtU2x,
                                   kBaudColumnAbweichungU2x, kBaudColumnBewertungU2x};

// A cell as lines of at most `columns` characters (a longer word whole).
std::vector<std::string> CellLines(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines;
    const std::string wrapped = WrappedText(text, columns);
    for (std::size_t start = 0;;) {
        const std::size_t end = wrapped.find('\n', start);
        lines.push_back(wrapped.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// `text` right-aligned in `columns`.
std::string RightAligned(const std::string& text, std::size_t columns) {
    return std::string(columns - std::min(columns, TextColumns(text)), ' ') + text;
}

// One speed's table, under the headers of normal speed (the title says which
// speed it is). Every column but the last is as wide as its widest cell or
// the longest word of its header, its header broken into lines that end
// above the figures, the figures right-aligned. The verdict comes last,
// left-aligned in what is left of the terminal's width, broken there if a
// verdict is longer: both speeds side by side, or one with the headers on
// one line, would take more than 80 columns.
void PrintSpeedTable(std::ostream& out, std::string_view title,
                     const std::vector<BaudRateRow>& rows, const SpeedColumns& columns) {
    constexpr std::size_t kGap = 2;
    constexpr std::size_t kLast = std::tuple_size_v<SpeedColumns> - 1;
    std::array<std::size_t, kLast + 1> widths{};
    std::size_t indent = 0;  // where the verdict starts
    for (std::size_t c = 0; c < kLast; ++c) {
        for (const std::string& word : CellLines(kBaudRateColumns[kNormalColumns[c]], 1)) {
            widths[c] = std::max(widths[c], TextColumns(word));
        }
        for (const BaudRateRow& row : rows) {
            widths[c] = std::max(widths[c], TextColumns(row.texts[columns[c]]));
        }
        indent += widths[c] + kGap;
    }
    // What the terminal leaves, and never less than the header's longest word.
    widths[kLast] = kTerminalColumns - std::min(kTerminalColumns, indent);
    for (const std::string& word : CellLines(kBaudRateColumns[kNormalColumns[kLast]], 1)) {
        widths[kLast] = std::max(widths[kLast], TextColumns(word));
    }

    // Each table line as the lines of its cells side by side; `bottom`
    // aligns the cells' last lines (the headers), otherwise the first.
    const auto printLine = [&](const std::array<std::string_view, kLast + 1>& cells, bool bottom) {
        std::array<std::vector<std::string>, kLast + 1> lines;
        std::size_t height = 0;
        for (std::size_t c = 0; c <= kLast; ++c) {
            lines[c] = CellLines(cells[c], widths[c]);
            height = std::max(height, lines[c].size());
        }
        for (std::size_t at = 0; at < height; ++at) {
            std::string text;
            for (std::size_t c = 0; c <= kLast; ++c) {
                const std::size_t skip = bottom ? height - lines[c].size() : 0;
                const bool has = at >= skip && at - skip < lines[c].size();
                const std::string cell = has ? lines[c][at - skip] : std::string();
                text += c == kLast ? cell : RightAligned(cell, widths[c]) + std::string(kGap, ' ');
            }
            // No blanks at the end of a line whose verdict cell is empty.
            text.erase(text.find_last_not_of(' ') + 1);
            out << text << '\n';
        }
    };
    out << title << '\n';
    std::array<std::string_view, kLast + 1> cells{};
    for (std::size_t c = 0; c <= kLast; ++c) {
        cells[c] = kBaudRateColumns[kNormalColumns[c]];
    }
    printLine(cells, true);
    for (const BaudRateRow& row : rows) {
        for (std::size_t c = 0; c <= kLast; ++c) {
            cells[c] = row.texts[columns[c]];
        }
        printLine(cells, false);
    }
}

// One rate: each column's header and text on a line of its own, as the
// timer command prints its figures, a blank line between the speeds.
void PrintOneRate(std::ostream& out, const BaudRateRow& row) {
    for (std::size_t c = 0; c < kBaudRateColumns.size(); ++c) {
        if (c == kBaudColumnUbrrU2x) {
            out << '\n';
        }
        out << WrappedText(std::string(kBaudRateColumns[c]) + ": " + row.texts[c]) << '\n';
    }
}

int PrintTable(std::ostream& out, const BaudTable& table, bool oneRate) {
    out << BaudTableCaption(table.crystal.crystalMHz, table.crystal.crystalHz) << "\n\n";
    if (oneRate) {
        const BaudRateRow& row = table.rows.front();
        PrintOneRate(out, row);
        // What the timer window says of this rate as the program's.
        const std::string note =
            BaudRateNote(table.crystal.crystalMHz, table.crystal.crystalHz, row.check.baud);
        if (!note.empty()) {
            out << '\n' << WrappedText(note) << '\n';
        }
    } else {
        PrintSpeedTable(out,
                        "Normale Geschwindigkeit (U2X = 0), wie $baud sie einstellt:", table.rows,
                        kNormalColumns);
        out << '\n';
        PrintSpeedTable(out, "Doppelte Geschwindigkeit (U2X = 1):", table.rows, kU2xColumns);
    }
    out << '\n' << WrappedText(BaudLimitsHint()) << '\n';
    return kExitResult;
}

}  // namespace

int RunBaudCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const CommandWords words = SplitOptionWords(args);
    if (!words.options.empty()) {
        return UsageError(err, "Unbekannte Option " + std::string(words.options.front().name) + ".",
                          kBaudUsage);
    }
    if (words.numbers.empty() || words.numbers.size() > 2) {
        return UsageError(err, "baud erwartet eine oder zwei Zahlen: QUARZ_MHZ und wahlweise BAUD.",
                          kBaudUsage);
    }
    // A point counts as a comma here too, as in every number of brisko-cli:
    // 115.200 is no whole rate, not 115200.
    std::optional<std::string> baud;
    if (words.numbers.size() == 2) {
        baud = NormalizeComma(words.numbers[1]);
    }
    return std::visit(
        Overloaded{
            [&](const BaudTable& table) { return PrintTable(out, table, baud.has_value()); },
            [&](const BaudMessage& message) {
                err << TerminalText(message.text) << '\n';
                return kExitNoResult;
            },
            [&](CalcErrorKind kind) {
                err << TerminalText(ErrorMessage(kind)) << '\n';
                return kExitNoResult;
            },
        },
        ListBaudRates(words.numbers[0], baud));
}

}  // namespace brisko::cli

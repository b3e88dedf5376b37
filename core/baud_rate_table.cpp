// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_rate_table.h"

#include <cmath>
#include <utility>

#include "core/baud_messages.h"
#include "core/checked_math.h"
#include "core/conversions.h"
#include "core/number_text.h"
#include "core/timer_press_input.h"
#include "core/timer_search.h"

namespace brisko {
namespace {

const std::string kNone = "-";

// The four cells of one speed, from its first column on.
void FillSpeed(const BaudSetting& setting, std::size_t first,
               std::array<std::string, kBaudRateColumns.size()>& texts) {
    const std::size_t ubrr = first;
    const std::size_t reached = first + (kBaudColumnErreicht - kBaudColumnUbrr);
    const std::size_t error = first + (kBaudColumnAbweichung - kBaudColumnUbrr);
    const std::size_t verdict = first + (kBaudColumnBewertung - kBaudColumnUbrr);
    if (!setting.actual) {
        texts[ubrr] = texts[reached] = texts[error] = kNone;
        texts[verdict] = "nicht möglich: " + UbrrOutOfRangeText(setting.ubrr);
        return;
    }
    texts[ubrr] = ToText(setting.ubrr);
    texts[reached] = ToText(setting.actual->baud);
    texts[error] = ToSignedText(setting.actual->errorPercent);
    texts[verdict] = setting.actual->withinLimit
                         ? std::string("passt")
                         : "passt nicht: Grenze ±" + ToText(BaudErrorLimit(setting.speed)) + " %";
}

}  // namespace

BaudRateRow BaudRateRowFor(std::int32_t crystalHz, std::int32_t baud) {
    BaudRateRow row{.check = CheckBaudRate(crystalHz, baud), .texts = {}};
    row.texts[kBaudColumnRate] = ToText(baud);
    FillSpeed(row.check.normal, kBaudColumnUbrr, row.texts);
    FillSpeed(row.check.u2x, kBaudColumnUbrrU2x, row.texts);
    return row;
}

std::vector<BaudRateRow> StandardBaudRateRows(std::int32_t crystalHz) {
    std::vector<BaudRateRow> rows;
    rows.reserve(kStandardBaudRates.size());
    for (const std::int32_t baud : kStandardBaudRates) {
        rows.push_back(BaudRateRowFor(crystalHz, baud));
    }
    return rows;
}

std::variant<BaudCrystal, BaudMessage> ReadBaudCrystal(std::string_view quarz) {
    const double crystalMHz = ToNumber(NormalizeComma(quarz));
    if (std::optional<std::string> refusal = CrystalRefusal(crystalMHz)) {
        return BaudMessage{std::move(*refusal)};
    }
    return BaudCrystal{.crystalMHz = crystalMHz, .crystalHz = CrystalHz(crystalMHz)};
}

std::variant<std::int32_t, BaudMessage> ReadBaudRate(std::string_view text) {
    NearestRounding nearest;
    const double baud = ToNumber(text);
    if (!(baud >= 1.0) || std::trunc(baud) != baud) {
        return BaudMessage{NotPositiveBaudMessage()};
    }
    return ToInt32(baud);
}

BaudTableOutcome ListBaudRates(std::string_view quarz, std::optional<std::string_view> baud) {
    NearestRounding nearest;
    try {
        const auto crystal = ReadBaudCrystal(quarz);
        if (const auto* refusal = std::get_if<BaudMessage>(&crystal)) {
            return *refusal;
        }
        BaudTable table{.crystal = std::get<BaudCrystal>(crystal), .rows = {}};
        if (!baud) {
            table.rows = StandardBaudRateRows(table.crystal.crystalHz);
            return table;
        }
        const auto rate = ReadBaudRate(*baud);
        if (const auto* refusal = std::get_if<BaudMessage>(&rate)) {
            return *refusal;
        }
        table.rows.push_back(BaudRateRowFor(table.crystal.crystalHz, std::get<std::int32_t>(rate)));
        return table;
    } catch (const CalcError& error) {
        return error.kind();
    }
}

}  // namespace brisko

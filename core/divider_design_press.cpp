// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_design_press.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/checked_math.h"
#include "core/conversions.h"
#include "core/divider.h"
#include "core/divider_messages.h"
#include "core/number_text.h"
#include "core/resistor_text.h"

namespace brisko {
namespace {

double ReadNumber(const std::string& typed) {
    return ToNumber(NormalizeComma(typed));
}

// The ends of the range are resistances and take the forms that the rows
// show ('4,7k') and that the divider's resistor fields read.
double ReadResistance(const std::string& typed) {
    return ToResistance(NormalizeComma(typed));
}

std::string Rounded(double value) {
    return ToText(Runde(ToFixed4(value)));
}

// A pair's row. The wanted voltage is not zero: it lies strictly between 0
// and U_ein.
DividerDesignRow MakeRow(const DividerPair& pair, double uEin, double uZiel) {
    const double deviation = Sub(pair.uAus, uZiel);
    const double current = RechneStrom(uEin, Add(ToOhm(pair.rOben), ToOhm(pair.rUnten)));
    return {pair,
            WiderstandText(pair.rOben),
            WiderstandText(pair.rUnten),
            Rounded(pair.uAus),
            Rounded(Mul(deviation, 1000.0)),
            Rounded(Mul(Div(deviation, std::fabs(uZiel)), 100.0)),
            ToText(RechneIGesamt(current))};
}

bool StrictlyBetweenZeroAnd(double value, double end) {
    return end > 0.0 ? value > 0.0 && value < end : value < 0.0 && value > end;
}

}  // namespace

DividerDesignResult RunDividerDesign(const DividerDesignInput& input) {
    NearestRounding nearest;
    try {
        const double uEin = ReadNumber(input.uEingang);
        const double uZiel = ReadNumber(input.uZiel);
        const std::optional<ESeries> series = ESeriesFromName(input.reihe);
        if (!series) {
            return DividerDesignMessage{UnknownSeriesMessage(input.reihe)};
        }
        const GesamtBereich range{ReadResistance(input.gesamtMin), ReadResistance(input.gesamtMax)};

        if (!StrictlyBetweenZeroAnd(uZiel, uEin)) {
            return DividerDesignMessage{WantedVoltageOutsideMessage()};
        }
        if (range.min > range.max) {
            return DividerDesignMessage{RangeReversedMessage()};
        }
        const std::vector<DividerPair> pairs = FindDividerPairs(uEin, uZiel, *series, range);
        if (pairs.empty()) {
            return DividerDesignMessage{NoPairInRangeMessage(*series, range.min, range.max)};
        }
        std::vector<DividerDesignRow> rows;
        rows.reserve(pairs.size());
        for (const DividerPair& pair : pairs) {
            rows.push_back(MakeRow(pair, uEin, uZiel));
        }
        return rows;
    } catch (const CalcError& error) {
        return error.kind();
    }
}

DividerPressInput DividerDesignFields(const DividerPair& pair, const std::string& uEingang) {
    NearestRounding nearest;
    DividerPressInput fields;
    fields.r.fill(ToText(std::int32_t{0}));
    // A resistor of a series below 10 MΩ in ohms has at most ten significant
    // digits: ToText writes the double that ToOhm gives exactly, and the
    // press reads the same double back.
    fields.r[0] = ToText(ToOhm(pair.rOben));
    fields.r[1] = ToText(ToOhm(pair.rUnten));
    fields.u = uEingang;
    return fields;
}

}  // namespace brisko

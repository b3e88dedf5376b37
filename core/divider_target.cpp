// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "divider_target.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "checked_math.h"
#include "conversions.h"
#include "divider.h"
#include "messages.h"
#include "number_text.h"
#include "resistor_text.h"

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
TeilerZielZeile MakeRow(const TeilerPaar& paar, double uEin, double uZiel) {
    const double abweichung = Sub(paar.uAus, uZiel);
    const double strom = RechneStrom(uEin, Add(ToOhm(paar.rOben), ToOhm(paar.rUnten)));
    return {paar,
            WiderstandText(paar.rOben),
            WiderstandText(paar.rUnten),
            Rounded(paar.uAus),
            Rounded(Mul(abweichung, 1000.0)),
            Rounded(Mul(Div(abweichung, std::fabs(uZiel)), 100.0)),
            ToText(RechneIGesamt(strom))};
}

bool StrictlyBetweenZeroAnd(double value, double end) {
    return end > 0.0 ? value > 0.0 && value < end : value < 0.0 && value > end;
}

}  // namespace

TeilerZielResult RunTeilerZiel(const TeilerZielInput& input) {
    NearestRounding nearest;
    try {
        const double uEin = ReadNumber(input.uEingang);
        const double uZiel = ReadNumber(input.uZiel);
        const std::optional<ESeries> series = ESeriesFromName(input.reihe);
        if (!series) {
            return TeilerZielMeldung{UnknownSeriesMessage(input.reihe)};
        }
        const GesamtBereich bereich{ReadResistance(input.gesamtMin),
                                    ReadResistance(input.gesamtMax)};

        if (!StrictlyBetweenZeroAnd(uZiel, uEin)) {
            return TeilerZielMeldung{WantedVoltageOutsideMessage()};
        }
        if (bereich.min > bereich.max) {
            return TeilerZielMeldung{RangeReversedMessage()};
        }
        const std::vector<TeilerPaar> paare = FindTeilerPaare(uEin, uZiel, *series, bereich);
        if (paare.empty()) {
            return TeilerZielMeldung{NoPairInRangeMessage(*series, bereich.min, bereich.max)};
        }
        std::vector<TeilerZielZeile> rows;
        rows.reserve(paare.size());
        for (const TeilerPaar& paar : paare) {
            rows.push_back(MakeRow(paar, uEin, uZiel));
        }
        return rows;
    } catch (const CalcError& error) {
        return error.kind();
    }
}

TeilerPressInput TeilerZielFelder(const TeilerPaar& paar, const std::string& uEingang) {
    NearestRounding nearest;
    TeilerPressInput felder;
    felder.r.fill(ToText(std::int32_t{0}));
    // A resistor of a series below 10 MΩ in ohms has at most ten significant
    // digits: ToText writes the double that ToOhm gives exactly, and the
    // press reads the same double back.
    felder.r[0] = ToText(ToOhm(paar.rOben));
    felder.r[1] = ToText(ToOhm(paar.rUnten));
    felder.u = uEingang;
    return felder;
}

}  // namespace brisko

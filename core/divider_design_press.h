// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/calc_error.h"
#include "core/divider_design_search.h"
#include "core/divider_press.h"

namespace brisko {

// What the user has typed to ask for a divider: the texts as typed, read
// with the program's number rules. The defaults are what the dialog starts
// with, and what a request that leaves them out means.
struct DividerDesignInput {
    std::string uEingang;            // the input voltage
    std::string uZiel;               // the wanted output voltage
    std::string reihe = "E24";       // the series' name (ESeriesFromName)
    std::string gesamtMin = "1000";  // the range of R_oben + R_unten, in ohms
    std::string gesamtMax = "100000";
};

// One pair as the dialog shows it: the numbers, and the texts of its columns.
struct DividerDesignRow {
    DividerPair paar;
    std::string rOben;   // R_oben as resistors are written: '4,7k'
    std::string rUnten;  // R_unten likewise
    std::string uAus;    // the pair's output voltage, three decimals
    // The output voltage minus the wanted one, in mV and in % of the wanted
    // voltage's magnitude, so that both have the same sign; three decimals.
    std::string abweichungMv;
    std::string abweichungProzent;
    std::string strom;  // U_ein / (R_oben + R_unten) in mA, three decimals, as the divider shows it

    friend bool operator==(const DividerDesignRow&, const DividerDesignRow&) = default;
};

// A refusal: the German text for a message box, and nothing else to show.
struct DividerDesignMessage {
    std::string text;

    friend bool operator==(const DividerDesignMessage&, const DividerDesignMessage&) = default;
};

// The pairs in rank order (one at least), a refusal, or the kind of the
// CalcError that ended the reading or the computing.
using DividerDesignResult =
    std::variant<std::vector<DividerDesignRow>, DividerDesignMessage, CalcErrorKind>;

// Answers what the user typed, in this order: the input voltage, the wanted
// voltage, the series, the smallest and the largest total are read (each
// voltage and total with "." turned into "," first, as the divider window
// reads its fields, and each total as a resistance, '4,7k' or '4k7' too; a
// series that is none is refused); a wanted voltage not
// strictly between 0 and the input voltage is refused, then a range whose
// smallest end is the larger, then a range without a pair of the series;
// otherwise the best pairs (FindDividerPairs) come back as rows. Every
// CalcError comes back as its kind, never as an exception.
DividerDesignResult RunDividerDesign(const DividerDesignInput& input);

// What choosing `pair` writes into the divider window before its press:
// R_oben into R1 and R_unten into R2 in plain ohms, as the window reads them
// ('4700', '10,2'; not '4,7k'), '0' into R3 to R6, and the input voltage the
// pair was found for, as typed, so that the press shows that pair's divider.
DividerPressInput DividerDesignFields(const DividerPair& pair, const std::string& uEingang);

}  // namespace brisko

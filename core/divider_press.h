#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc_error.h"
#include "divider.h"

namespace brisko {

// What the user has entered in the divider window when pressing "Berechne".
struct TeilerPressInput {
    // The texts of txtR(0) to txtR(5): R1 to R6 in ohms.
    std::array<std::string, kAnzahlWiderstaende> r;
    std::string u;  // text of txtUEingang: the input voltage
};

// What the window shows after the press. A part that is absent, and a row
// beyond the end of a list, stays on screen as it was.
struct TeilerPressResult {
    // txtR(0) onwards, after the press filled and normalised them, up to and
    // including the row that it read last.
    std::vector<std::string> r;
    // txtUEingang after normalisation, once the press has come to read it.
    std::optional<std::string> u;

    std::optional<std::string> rGesamt;  // LabelRGesamt
    std::optional<std::string> iGesamt;  // LabelIGesamt
    std::vector<std::string> uR;         // LabelUR(0) onwards: U1, U2, ... as far as computed

    std::optional<std::string> message;  // the short circuit
    // Set when a CalcError ended the press; everything above is what the
    // press had done before.
    std::optional<CalcErrorKind> error;
};

// The press, in this order: row by row, an empty resistor becomes '0', its
// "." become ",", it is read and added to the running total; the total is
// shown; a total of zero ends in the short-circuit message without reading
// the voltage; otherwise the voltage is normalised and read, and the current
// and the six node voltages follow one after the other. Every CalcError ends
// the press where it arose and comes back as `error`, never as an exception.
TeilerPressResult RunTeilerPress(const TeilerPressInput& input);

}  // namespace brisko

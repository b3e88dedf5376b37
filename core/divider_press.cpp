#include "divider_press.h"

#include <cstddef>
#include <cstdint>

#include "divider.h"
#include "messages.h"
#include "number_text.h"

namespace brisko {

TeilerPressResult RunTeilerPress(const TeilerPressInput& input) {
    TeilerPressResult result;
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
            widerstaende[row] = ToNumber(result.r.back());
            rGesamt = RechneRGesamt(widerstaende);
        }
        result.rGesamt = ToText(rGesamt);

        if (rGesamt == 0.0) {
            result.message = ShortCircuitMessage();
            return result;
        }

        // The voltage is read like the resistors, so that '4.5' means 4.5 V;
        // an empty field is no number.
        result.u = NormalizeComma(input.u);
        const double u = ToNumber(*result.u);

        const double strom = RechneStrom(u, rGesamt);
        result.iGesamt = ToText(RechneIGesamt(strom));
        for (int row = 1; row <= static_cast<int>(widerstaende.size()); ++row) {
            result.uR.push_back(ToText(RechneUR(widerstaende, row, rGesamt, strom)));
        }
    } catch (const CalcError& error) {
        result.error = error.kind();
    }
    return result;
}

}  // namespace brisko

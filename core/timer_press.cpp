#include "timer_press.h"

#include <cstddef>

#include "messages.h"
#include "number_text.h"
#include "program_file_name.h"
#include "timer_program.h"

namespace brisko {

TimerPressResult RunTimerPress(const TimerPressInput& input) {
    TimerPressResult result;
    // An empty field counts as one interrupt per second; a text of blanks is
    // not empty and goes on to fail as no number.
    result.intAnzahl = input.intAnzahl.empty() ? ToText(std::int16_t{1}) : input.intAnzahl;
    result.intAnzahl = NormalizeComma(result.intAnzahl);
    // A typed crystal gets the same treatment, so that '7.3728' means
    // 7.3728 MHz and not 73728 MHz.
    result.quarz = NormalizeComma(input.quarz);
    try {
        const double quarzMHz = ToNumber(result.quarz);
        const double interruptsPerSecond = ToNumber(result.intAnzahl);

        // The refusals come after the two texts were read, so that a text
        // that is no number is reported first, and before the search, whose
        // own errors a refused input would only hide: a tiny negative count
        // makes an interval that overflows the tick count at prescaler 1. A
        // count of 0 is left to the search, which reports the division by
        // zero.
        if (quarzMHz < 0.0) {
            result.message = NegativeCrystalMessage();
            return result;
        }
        if (quarzMHz > 0.0 && CrystalHz(quarzMHz) == 0) {
            result.message = CrystalRoundsToZeroHzMessage();
            return result;
        }
        if (interruptsPerSecond < 0.0) {
            result.message = NotPositiveCountMessage();
            return result;
        }

        const TimerSearchResult& search = result.search.emplace(
            FindTimerSetting(quarzMHz, interruptsPerSecond, input.timerNumber));
        if (search.chosen < 0) {
            // Too long, too short or not positive, or no setting accurate enough.
            result.message = NoTimerSettingMessage(search);
            return result;
        }
        const TimerCandidate& chosen =
            search.candidates.at(static_cast<std::size_t>(search.chosen));
        result.figures = TimerFigures{
            .teiler = ToText(chosen.prescaler),
            .frequenz = ToText(search.frequencyHz),
            .abstand = ToText(search.achievedUs),
            .timervorgabe = ToText(chosen.preload),
        };
        result.program = TimerProgram{
            .text = makecode(TimerSetup{
                .timerNumber = input.timerNumber,
                .prescaler = chosen.prescaler,
                .crystalHz = search.crystalHz,
                .preload = chosen.preload,
                .beeper = input.beeper,
            }),
            .fileName = ProgramFileName(input.timerNumber, quarzMHz, interruptsPerSecond),
        };
    } catch (const CalcError& error) {
        result.error = error.kind();
    }
    return result;
}

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_setting_list.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/compare_search.h"
#include "core/conversions.h"
#include "core/interrupt_routine.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_messages.h"
#include "core/timer_search.h"

namespace brisko {
namespace {

// Turns the inputs of a press into table rows that show how each weighed prescaler fares, for both
// timers in both modes. ListTimerSettings normalises the inputs once, then reads and scans them
// anew for each pair of timer and mode; ScanRows words the result of a scan, while ReasonRow
// stands in for a refusal or an error. The flags set on the rows carry the choice onward:
// PressChoiceRow works on the finished rows alone and calculates nothing again. The caption uses
// the same normalisation, so that it names the inputs as the scans read them.
std::string TimerName(std::uint8_t timerNumber) {
    return "Timer" + ToText(timerNumber);
}

// A message's first line: the rest explains it at more length than a cell has room for.
std::string FirstLine(const std::string& text) {
    // A text without a carriage return comes back whole, since find then gives npos and substr
    // takes everything.
    return text.substr(0, text.find('\r'));
}

// Prescaler and both flags keep their defaults, so PressChoiceRow passes over such a row. The
// dashes are filled in first because the three cells set afterwards overwrite theirs.
TimerSettingRow ReasonRow(std::uint8_t timerNumber, TimerMode mode, const std::string& reason) {
    TimerSettingRow row;
    row.timerNumber = timerNumber;
    row.mode = mode;
    row.texts.fill(std::string(kNoSettingText));
    row.texts[kColumnTimer] = TimerName(timerNumber);
    row.texts[kColumnBetriebsart] = TimerModeName(mode);
    row.texts[kColumnBewertung] = "keine Einstellung: " + FirstLine(reason);
    return row;
}

// What an overflow setting's program reaches on the chip, in a cell: the
// rate, from low to high where the main loop makes a difference.
std::string ChipRateText(const OverflowChipTiming& chip) {
    // Tested before the rates are looked at, so a program that falls behind shows words and no
    // figure.
    if (!chip.keepsUp) {
        return "kommt nicht mit";
    }
    // The longest interval has the lowest frequency, so it gives the lower end of the span. When
    // both ends are equal, one figure stands alone.
    std::string text = ToText(chip.longest.frequencyHz);
    if (chip.longest.frequencyHz != chip.shortest.frequencyHz) {
        text += " bis ";
        text += ToText(chip.shortest.frequencyHz);
    }
    return text;
}

// The rows of one timer's scan in `mode`, in the order it weighed the prescalers.
std::vector<TimerSettingRow> ScanRows(std::uint8_t timerNumber, TimerMode mode,
                                      const TimerScan& scan) {
    const TimerSearchResult& search = scan.search;
    const std::int32_t range = TimerRange(timerNumber);
    std::vector<TimerSettingRow> rows;
    // Goes through what was weighed and not through the candidates, because prescalers that gave
    // no usable tick count are missing from the candidates but still get a row.
    for (const TimerWeighing& weighing : scan.weighed) {
        TimerSettingRow row;
        row.timerNumber = timerNumber;
        row.prescaler = weighing.prescaler;
        row.mode = mode;
        row.texts.fill(std::string(kNoSettingText));
        row.texts[kColumnTimer] = TimerName(timerNumber);
        row.texts[kColumnBetriebsart] = TimerModeName(mode);
        row.texts[kColumnTeiler] = ToText(weighing.prescaler);

        // A scan weighs each prescaler once, so the prescaler identifies its candidate without any
        // index shared by the two lists.
        const auto candidate =
            std::ranges::find(search.candidates, weighing.prescaler, &TimerCandidate::prescaler);
        // Which side of the range was missed decides the wording. With 16 MHz and 1000 interrupts
        // per second, Timer0 in overflow mode at prescaler 8 has ticks of 0.5 us and would need
        // 2000 of them, too many for 8 bits; a count of 0 or less gets the other text.
        if (candidate == search.candidates.end()) {
            // Skipped, or the prescaler that ended the scan.
            row.texts[kColumnBewertung] = weighing.ticks > range
                                              ? "passt nicht: " + ToText(weighing.ticks) +
                                                    " Takte, höchstens " + ToText(range)
                                              : std::string("passt nicht: weniger als ein Takt");
            rows.push_back(std::move(row));
            continue;
        }

        const TimerAchievement achieved = AchievedBy(*candidate);
        const TimerFigures figures = CandidateFigures(*candidate, achieved, mode);
        row.texts[kColumnTimervorgabe] = figures.timervorgabe;
        row.texts[kColumnFrequenz] = figures.frequenz;
        // The hardware restarts the timer in compare mode: the chip reaches
        // the frequency itself.
        row.texts[kColumnAmChip] =
            mode == TimerMode::Compare
                ? figures.frequenz
                : ChipRateText(OverflowTimingOnChip(*candidate, search.crystalHz, timerNumber,
                                                    search.intervalUs));
        row.texts[kColumnAbstand] = figures.abstand;
        row.texts[kColumnAbweichung] =
            ToSignedText(DeviationPercent(search.intervalUs, achieved.intervalUs));
        // A second test beside the deviation limit: the interval may be met exactly and still
        // leave the program too few cycles to serve the interrupt.
        const bool tooFast = TooFastForTheProgram(*candidate, mode);
        // The position among the candidates is compared with the index the search chose; a
        // negative index, meaning no choice, matches none. If the chosen candidate is too fast, no
        // other takes its place, and this timer has no chosen row in this mode.
        row.chosen = candidate - search.candidates.begin() == search.chosen && !tooFast;
        row.choosable = MayBeChosen(*candidate) && !tooFast;
        // The order of the tests matters: a chosen row is choosable too and must be caught first,
        // and a candidate that is both too fast and too far off is given the speed as its reason.
        if (row.chosen) {
            row.texts[kColumnBewertung] = "gewählt";
        } else if (row.choosable) {
            row.texts[kColumnBewertung] = "möglich";
        } else if (tooFast) {
            row.texts[kColumnBewertung] =
                "passt nicht: ein Interrupt alle " + ToText(CompareIntervalCycles(*candidate)) +
                " Takte, das Programm braucht mindestens " + ToText(kShortestServedCycles);
        } else {
            row.texts[kColumnBewertung] = "passt nicht: weicht " + ToText(candidate->deviationUs) +
                                          " us ab (Grenze " + ToText(kDeviationLimitUs) + " us)";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<TimerSettingRow> ListTimerSettings(const TimerPressInput& input) {
    // Held until the function returns, because the scans expect their caller to have set this
    // rounding.
    NearestRounding nearest;
    const TimerPressInput normalized = NormalizedTimerInput(input);
    std::vector<TimerSettingRow> rows;
    for (const std::uint8_t timerNumber : {std::uint8_t{0}, std::uint8_t{1}}) {
        for (const TimerMode mode : {TimerMode::Overflow, TimerMode::Compare}) {
            // The try block stands inside both loops, so that an error in one combination costs
            // that combination its rows and the others are still listed. Inputs that cannot be
            // read fail alike each time and give four rows with a reason.
            try {
                const auto read = ReadTimerNumbers(normalized);
                if (const auto* refusal = std::get_if<TimerMessage>(&read)) {
                    rows.push_back(ReasonRow(timerNumber, mode, refusal->text));
                    continue;
                }
                const auto& numbers = std::get<TimerNumbers>(read);
                // The rows of a timer in a mode go in whole or not at all: an
                // error on the way leaves only its reason.
                std::vector<TimerSettingRow> scanRows =
                    ScanRows(timerNumber, mode,
                             ScanSettingsIn(mode, numbers.quarzMHz, numbers.interruptsPerSecond,
                                            timerNumber));
                std::ranges::move(scanRows, std::back_inserter(rows));
            } catch (const CalcError& error) {
                rows.push_back(ReasonRow(timerNumber, mode, ErrorMessage(error.kind())));
            }
        }
    }
    return rows;
}

// Looks through the timer asked for first and through the other one only if that has no chosen
// row. The mode is never switched, so a chosen row of the other mode does not count.
std::optional<std::size_t> PressChoiceRow(const std::vector<TimerSettingRow>& rows,
                                          std::uint8_t timerNumber, TimerMode mode) {
    const std::uint8_t otherTimer = timerNumber == 0 ? 1 : 0;
    for (const std::uint8_t timer : {timerNumber, otherTimer}) {
        const auto chosen = std::ranges::find_if(rows, [timer, mode](const TimerSettingRow& row) {
            return row.chosen && row.timerNumber == timer && row.mode == mode;
        });
        if (chosen != rows.end()) {
            // The index holds for `rows` in their present order.
            return static_cast<std::size_t>(chosen - rows.begin());
        }
    }
    return std::nullopt;
}

// The texts are not read as numbers here, so inputs that a press would refuse get a caption as
// well. A crystal typed as 7.3728 appears as 7,3728, and an empty count as 1.
std::string TimerSettingListCaption(const TimerPressInput& input) {
    const TimerPressInput normalized = NormalizedTimerInput(input);
    return "Quarz " + normalized.quarz + " MHz, Interrupts pro Sekunde: " + normalized.intAnzahl;
}

}  // namespace brisko

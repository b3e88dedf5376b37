// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_setting_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/timer_candidate_setting.h"
#include "core/timer_messages.h"
#include "core/timer_press.h"

namespace brisko {
namespace {

using Texts = std::array<std::string, kTimerSettingColumns.size()>;

// A row as the table shows it, and whether it is marked and choosable.
struct ExpectedRow {
    // In column order: timer, mode, prescaler, preload or compare value, calculated frequency,
    // frequency on the chip, interval in µs, deviation in percent and verdict. A prescaler without
    // a usable tick count has "-" for its figures.
    Texts texts;
    // In the cases below a chosen row is also choosable, while a choosable row need not be chosen.
    bool chosen;
    bool choosable;
};

// One pair of inputs with the rows expected for a single timer and mode. The inputs leave their
// own timer and mode at the defaults, so the list must hold these rows whichever timer and mode
// would be pressed.
struct ListCase {
    const char* name;
    TimerPressInput input;
    std::uint8_t timerNumber;  // the timer whose rows are compared
    std::vector<ExpectedRow> rows;
    // Stands last and has a default so that the overflow cases can leave it out.
    TimerMode mode = TimerMode::Overflow;  // and the mode
};

// Keeps the rows of one timer and mode in the order of the list, which the comparison by index
// relies on. The result holds copies and is empty when nothing matches.
std::vector<TimerSettingRow> RowsOf(const std::vector<TimerSettingRow>& all, std::uint8_t timer,
                                    TimerMode mode = TimerMode::Overflow) {
    std::vector<TimerSettingRow> rows;
    for (const TimerSettingRow& row : all) {
        if (row.timerNumber == timer && row.mode == mode) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Start of the verdict on a prescaler that needs more ticks than the timer can count; each case
// appends its own count and limit.
const std::string kTooManyTicks = "passt nicht: ";
// Both compare rows at 1000000/s come to 16 clocks, as 2 ticks of prescaler 8 or 16 ticks of
// prescaler 1, so they share this text.
const std::string kTooFast =
    "passt nicht: ein Interrupt alle 16 Takte, das Programm braucht mindestens 125";

// A prescaler that gives no tick is listed and passed over, since a smaller one may still fit. The
// first that needs too many ticks is listed too but ends the rows, as a smaller one would need
// even more: at 16 MHz and 1000/s Timer0's prescaler 8 needs 2000 ticks, and prescaler 1 has no
// row.
TEST(ListTimerSettings, ListsEveryPrescalerTheScanWeighs) {
    // The chip column allows for the ticks lost until the interrupt routine has reloaded the
    // timer. At 8 MHz and 10000/s prescaler 64 takes 12 ticks of 8 µs, or 10416,667 Hz; one lost
    // tick makes it 13, or 9615,385. In compare mode both frequencies agree, and the value is one
    // below the ticks: 250 ticks give 249. At 1000000/s the overflow rows stay choosable with
    // "kommt nicht mit", while the compare rows are refused.
    const ListCase cases[] = {
        {"16 MHz, 1000/s, Timer0: the prescaler 8 ends the scan",
         {"16", "1000"},
         0,
         {
             {{"Timer0", "Überlauf", "1024", "240", "976,563", "976,563", "1024", "-2,344",
               "möglich"},
              false,
              true},
             // 1000 / 992 - 1 = 0,80645…%: ToFixed4 gives 0,8065, Runde 0,807.
             {{"Timer0", "Überlauf", "256", "194", "1008,065", "1008,065", "992", "+0,807",
               "möglich"},
              false,
              true},
             {{"Timer0", "Überlauf", "64", "6", "1000", "996,016 bis 1000", "1000", "0", "gewählt"},
              true,
              true},
             {{"Timer0", "Überlauf", "8", "-", "-", "-", "-", "-",
               kTooManyTicks + "2000 Takte, höchstens 256"},
              false,
              false},
         }},
        {"16 MHz, 1000/s, Timer1: five candidates, the last chosen",
         {"16", "1000"},
         1,
         {
             {{"Timer1", "Überlauf", "1024", "65520", "976,563", "976,563", "1024", "-2,344",
               "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "256", "65474", "1008,065", "1008,065", "992", "+0,807",
               "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "64", "65286", "1000", "996,016", "1000", "0", "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "8", "63536", "1000", "996,016", "1000", "0", "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "1", "49536", "1000", "995,892 bis 996,016", "1000", "0",
               "gewählt"},
              true,
              true},
         }},
        {"3,6864 MHz, 1000/s, Timer0",
         {"3,6864", "1000"},
         0,
         {
             {{"Timer0", "Überlauf", "1024", "252", "900", "900", "1111,11111111111", "-10",
               "möglich"},
              false,
              true},
             {{"Timer0", "Überlauf", "256", "242", "1028,571", "1028,571", "972,222222222222",
               "+2,857", "möglich"},
              false,
              true},
             // -0,68966%: ToFixed4 -0,6897, Runde -0,690.
             {{"Timer0", "Überlauf", "64", "198", "993,103", "976,271 bis 993,103",
               "1006,94444444444", "-0,69", "gewählt"},
              true,
              true},
             {{"Timer0", "Überlauf", "8", "-", "-", "-", "-", "-",
               kTooManyTicks + "461 Takte, höchstens 256"},
              false,
              false},
         }},
        {"0,015625 MHz: the one candidate is too far off, none chosen; 256 ends the scan",
         {"0,015625", "0,1518695137138171"},
         0,
         {
             {{"Timer0", "Überlauf", "1024", "156", "0,153", "0,153", "6553600", "+0,473",
               "passt nicht: weicht 31000 us ab (Grenze 30000 us)"},
              false,
              false},
             {{"Timer0", "Überlauf", "256", "-", "-", "-", "-", "-",
               kTooManyTicks + "402 Takte, höchstens 256"},
              false,
              false},
         }},
        {"16 MHz, 1/s, Timer0: too long already for the largest prescaler",
         {"16", "1"},
         0,
         {
             {{"Timer0", "Überlauf", "1024", "-", "-", "-", "-", "-",
               kTooManyTicks + "15625 Takte, höchstens 256"},
              false,
              false},
         }},
        {"16 MHz, 1000000/s, Timer0: zero ticks are skipped, not the end",
         {"16", "1000000"},
         0,
         {
             {{"Timer0", "Überlauf", "1024", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer0", "Überlauf", "256", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer0", "Überlauf", "64", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer0", "Überlauf", "8", "254", "1000000", "kommt nicht mit", "1", "0", "möglich"},
              false,
              true},
             {{"Timer0", "Überlauf", "1", "240", "1000000", "kommt nicht mit", "1", "0", "gewählt"},
              true,
              true},
         }},
        {"16 MHz, 1000/s, Timer0, compare mode: the compare values, the chip at the frequency",
         {"16", "1000"},
         0,
         {
             {{"Timer0", "Vergleich (CTC)", "1024", "15", "976,563", "976,563", "1024", "-2,344",
               "möglich"},
              false,
              true},
             {{"Timer0", "Vergleich (CTC)", "256", "61", "1008,065", "1008,065", "992", "+0,807",
               "möglich"},
              false,
              true},
             {{"Timer0", "Vergleich (CTC)", "64", "249", "1000", "1000", "1000", "0", "gewählt"},
              true,
              true},
             {{"Timer0", "Vergleich (CTC)", "8", "-", "-", "-", "-", "-",
               kTooManyTicks + "2000 Takte, höchstens 256"},
              false,
              false},
         },
         TimerMode::Compare},
        {"16 MHz, 1000000/s, Timer1, compare mode: 16 clocks are too few for the program",
         {"16", "1000000"},
         1,
         {
             {{"Timer1", "Vergleich (CTC)", "1024", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer1", "Vergleich (CTC)", "256", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer1", "Vergleich (CTC)", "64", "-", "-", "-", "-", "-",
               "passt nicht: weniger als ein Takt"},
              false,
              false},
             {{"Timer1", "Vergleich (CTC)", "8", "1", "1000000", "1000000", "1", "0", kTooFast},
              false,
              false},
             {{"Timer1", "Vergleich (CTC)", "1", "15", "1000000", "1000000", "1", "0", kTooFast},
              false,
              false},
         },
         TimerMode::Compare},
        {"8 MHz, 10000/s, Timer1: the chip loses 8 ticks of prescaler 8 and 64 to 66 of 1",
         {"8", "10000"},
         1,
         {
             {{"Timer1", "Überlauf", "1024", "65535", "7812,5", "7812,5", "128", "-21,875",
               "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "256", "65533", "10416,667", "10416,667", "96", "+4,167",
               "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "64", "65524", "10416,667", "9615,385", "96", "+4,167",
               "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "8", "65436", "10000", "9259,259", "100", "0", "möglich"},
              false,
              true},
             {{"Timer1", "Überlauf", "1", "64736", "10000", "9237,875 bis 9259,259", "100", "0",
               "gewählt"},
              true,
              true},
         }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ListTimerSettings returns both timers in both modes, so the part that the case describes
        // is picked out first.
        const std::vector<TimerSettingRow> rows =
            RowsOf(ListTimerSettings(c.input), c.timerNumber, c.mode);
        // A mismatch must end the test, as the loop reads c.rows at the same index.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].texts, c.rows[i].texts);
            EXPECT_EQ(rows[i].chosen, c.rows[i].chosen);
            EXPECT_EQ(rows[i].choosable, c.rows[i].choosable);
            // The number kept beside the texts must match the prescaler shown, also in rows that
            // do not fit. A later test hands this field to ChooseTimerCandidate.
            EXPECT_EQ(rows[i].prescaler, std::stoi(c.rows[i].texts[kColumnTeiler]));
        }
    }
}

// Timer0's rows come first, then Timer1's, whichever timer and mode were
// pressed, each timer's overflow rows before its compare rows; the texts are
// read as the press reads them.
TEST(ListTimerSettings, ListsBothTimersFromTheNormalisedTexts) {
    // Neither the point in place of the decimal comma nor the pressed Timer1 in compare mode may
    // change the rows or their order.
    const std::vector<TimerSettingRow> rows = ListTimerSettings(TimerPressInput{
        .quarz = "3.6864", .intAnzahl = "1000", .timerNumber = 1, .mode = TimerMode::Compare});
    // Timer0 weighs 4 prescalers in each mode, Timer1 all 5.
    ASSERT_EQ(rows.size(), 18u);
    // The 4 + 4 + 5 + 5 rows fall into four blocks: 0 to 3 are Timer0's overflow rows, 4 to 7 its
    // compare rows, 8 to 12 Timer1's overflow rows and 13 to 17 its compare rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].timerNumber, i < 8 ? 0 : 1) << i;
        const bool compare = (i >= 4 && i < 8) || i >= 13;
        EXPECT_EQ(rows[i].mode, compare ? TimerMode::Compare : TimerMode::Overflow) << i;
        EXPECT_EQ(rows[i].texts[kColumnBetriebsart], compare ? "Vergleich (CTC)" : "Überlauf") << i;
    }
    // Index 2 is Timer0's prescaler 64, after 1024 and 256. This figure is the one that "3,6864"
    // gives, so the point was read as a decimal comma.
    EXPECT_EQ(rows[2].texts[kColumnFrequenz], "993,103");
    // An empty count is one interrupt a second.
    EXPECT_EQ(ListTimerSettings({"16", ""})[0].texts, ListTimerSettings({"16", "1"})[0].texts);
    // The caption shows the normalised inputs: the point becomes a comma and the empty count
    // appears as 1.
    EXPECT_EQ(TimerSettingListCaption({"3.6864", ""}),
              "Quarz 3,6864 MHz, Interrupts pro Sekunde: 1");
}

// The figures of the row the search chooses are those that the press shows,
// and choosing that row gives the press's program, in either mode.
TEST(ListTimerSettings, TheChosenRowShowsWhatThePressShows) {
    // The mix includes inputs without a setting for some timer or mode: at 16 MHz, 1/s is too slow
    // for Timer0 and 1000000/s too fast for compare mode. There the list and the press must agree
    // that nothing is chosen.
    const TimerPressInput inputs[] = {
        {"16", "1000"}, {"3,6864", "1000"}, {"16", "1"},       {"8", "50"},
        {"1", "1"},     {"16", "10"},       {"14,746", "0,3"}, {"16", "1000000", 0, true},
        {"8", "10000"}, {"16", "100000"},
    };
    // Taken by value, because timer and mode are overwritten for each combination below.
    for (TimerPressInput input : inputs) {
        // The explicit std::uint8_t gives the four pairs one common type, without which the list
        // in braces could not be deduced.
        for (const auto& [timer, mode] : {std::pair{std::uint8_t{0}, TimerMode::Overflow},
                                          std::pair{std::uint8_t{1}, TimerMode::Overflow},
                                          std::pair{std::uint8_t{0}, TimerMode::Compare},
                                          std::pair{std::uint8_t{1}, TimerMode::Compare}}) {
            SCOPED_TRACE(input.quarz + " MHz, " + input.intAnzahl + "/s, Timer" +
                         std::to_string(timer) + ", " + TimerModeName(mode));
            input.timerNumber = timer;
            input.mode = mode;
            const TimerPressResult press = RunTimerPress(input);
            const std::vector<TimerSettingRow> rows = RowsOf(ListTimerSettings(input), timer, mode);
            // The projection compares each row's chosen flag with true; the result is the end
            // iterator when no row is marked.
            const auto chosen = std::ranges::find(rows, true, &TimerSettingRow::chosen);
            const TimerSetting* setting = press.setting();
            // Either both sides have a choice or neither has. This must hold before chosen is
            // dereferenced below, since only setting is tested for null there.
            ASSERT_EQ(chosen != rows.end(), setting != nullptr);
            if (setting == nullptr) {
                continue;
            }
            // find stops at the first marked row, so a second one would go unnoticed without this
            // count.
            EXPECT_EQ(std::ranges::count(rows, true, &TimerSettingRow::chosen), 1);
            const TimerFigures& f = setting->figures;
            // The texts must agree to the character, rounding and decimal comma included.
            EXPECT_EQ(chosen->texts[kColumnTeiler], f.teiler);
            EXPECT_EQ(chosen->texts[kColumnFrequenz], f.frequenz);
            EXPECT_EQ(chosen->texts[kColumnAbstand], f.abstand);
            EXPECT_EQ(chosen->texts[kColumnTimervorgabe], f.timervorgabe);

            // The row is named by its prescaler alone; timer and mode come from the input, which
            // must therefore be the one whose rows were searched.
            const auto choice = ChooseTimerCandidate(input, chosen->prescaler);
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->figures, f);
            EXPECT_EQ(choice->program.text, setting->program.text);
            EXPECT_EQ(choice->program.fileName, setting->program.fileName);
            EXPECT_EQ(choice->chipNote, setting->chipNote);
            EXPECT_EQ(choice->chip, setting->chip);
        }
    }
}

// A timer whose search fails, or inputs the press refuses, give one row with
// the reason; the other timer's rows stay.
TEST(ListTimerSettings, GivesTheReasonWhenATimerHasNoRows) {
    // 0,015625 MHz: a tick of prescaler 1024 lasts 65536 us. 0,050778
    // interrupts a second are 300,500001 ticks apart, too many for Timer0;
    // Timer1 takes 301 ticks, whose deviation of 32767,9 us overflows the
    // search's 16-bit deviation.
    // The compare search has the same tick of 65536 us and fails alike.
    const std::vector<TimerSettingRow> rows = ListTimerSettings({"0,015625", "0,050778"});
    // One row for each timer and mode: Timer0's scan ends at prescaler 1024 because 301 ticks
    // exceed its 256, and each Timer1 search fails as a whole and leaves a single row with the
    // error.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].texts[kColumnBewertung], kTooManyTicks + "301 Takte, höchstens 256");
    EXPECT_EQ(rows[1].texts[kColumnBewertung], kTooManyTicks + "301 Takte, höchstens 256");
    EXPECT_EQ(rows[1].mode, TimerMode::Compare);
    // After a failed search the row still names its timer and mode, the six figures are "-", and
    // the last column carries the error as text, so the caller gets a list and no exception.
    for (const std::size_t i : {2u, 3u}) {
        const std::string mode = i == 2 ? "Überlauf" : "Vergleich (CTC)";
        EXPECT_EQ(rows[i].texts,
                  (Texts{"Timer1", mode, "-", "-", "-", "-", "-", "-",
                         "keine Einstellung: Rechenfehler: Ein Wert ist zu groß für die Rechnung "
                         "oder ihr Ergebnis."}));
        EXPECT_FALSE(rows[i].choosable);
    }

    // The crystal of the first is negative, the count of the second is not a number and that of
    // the third leads to a division by zero. None of this depends on timer or mode, so the same
    // reason must stand in all rows.
    const struct {
        TimerPressInput input;
        std::string reason;
    } refused[] = {
        {{"-16", "1000"}, "keine Einstellung: Die Quarzfrequenz darf nicht negativ sein!"},
        {{"16", "abc"}, "keine Einstellung: Rechenfehler: Die Eingabe ist keine gültige Zahl."},
        {{"16", "0"}, "keine Einstellung: Rechenfehler: Division durch null."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.input.intAnzahl);
        // One row for each timer in each mode.
        const std::vector<TimerSettingRow> reasons = ListTimerSettings(r.input);
        ASSERT_EQ(reasons.size(), 4u);
        for (std::size_t i = 0; i < reasons.size(); ++i) {
            // i / 2 runs 0, 0, 1, 1 and i % 2 alternates between overflow and compare, the same
            // order that a list with full rows has.
            EXPECT_EQ(reasons[i].timerNumber, i / 2);
            EXPECT_EQ(reasons[i].mode, i % 2 == 0 ? TimerMode::Overflow : TimerMode::Compare);
            EXPECT_EQ(reasons[i].texts[kColumnBewertung], r.reason);
            EXPECT_FALSE(reasons[i].choosable);
            EXPECT_FALSE(reasons[i].chosen);
        }
    }
}

// The row a press shows: its timer's chosen row in its mode; after a search
// that fails, the other timer's in that mode, as the press's message
// suggests; none where neither timer has one in that mode.
TEST(PressChoiceRow, IsTheRowThePressShows) {
    // Timer and prescaler identify the expected row. Its mode is not given, because it must be the
    // one that was pressed.
    struct Expected {
        std::uint8_t timer;
        const char* prescaler;
    };
    const struct {
        const char* name;
        TimerPressInput input;
        // Empty when neither the pressed timer nor the other one has a chosen row in that mode.
        std::optional<Expected> row;
    } cases[] = {
        {"16 MHz, 1000/s, Timer0", {"16", "1000", 0}, Expected{0, "64"}},
        {"16 MHz, 1000/s, Timer1 in compare mode",
         {"16", "1000", 1, false, TimerMode::Compare},
         Expected{1, "1"}},
        {"16 MHz, 1/s: Timer0 finds none, Timer1's", {"16", "1", 0}, Expected{1, "256"}},
        {"the same in compare mode", {"16", "1", 0, false, TimerMode::Compare}, Expected{1, "256"}},
        {"16 MHz, 1/s, Timer1", {"16", "1", 1}, Expected{1, "256"}},
        {"16 MHz, 0,1/s: neither timer reaches 10 s", {"16", "0,1", 0}, std::nullopt},
        {"a count that is no number", {"16", "abc", 1}, std::nullopt},
        {"1000000/s in compare mode: too fast on both timers",
         {"16", "1000000", 0, false, TimerMode::Compare},
         std::nullopt},
        {"1000000/s in overflow mode", {"16", "1000000", 1}, Expected{1, "1"}},
    };
    // At 16 MHz Timer0 reaches 16,384 ms at most, so 1/s falls back on Timer1: prescaler 256 takes
    // 62500 ticks of 16 µs, while 64 would need 250000, above 65536. For 0,1/s even Timer1's limit
    // of about 4,19 s is too short, and no row is left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TimerSettingRow> rows = ListTimerSettings(c.input);
        // The result is an index into the list passed in, so it must be used with that same list,
        // neither filtered nor sorted anew.
        const std::optional<std::size_t> row =
            PressChoiceRow(rows, c.input.timerNumber, c.input.mode);
        ASSERT_EQ(row.has_value(), c.row.has_value());
        if (!row) {
            continue;
        }
        // at() throws on an index outside the list instead of reading past its end.
        const TimerSettingRow& found = rows.at(*row);
        EXPECT_EQ(found.timerNumber, c.row->timer);
        EXPECT_EQ(found.texts[kColumnTeiler], c.row->prescaler);
        // The fallback may change the timer but not the mode, even where the other mode would have
        // a setting, as at 1000000/s.
        EXPECT_EQ(found.mode, c.input.mode);
        EXPECT_TRUE(found.chosen);
        // What the press with that row's timer shows.
        TimerPressInput press = c.input;
        // After a fallback the original press has no setting, so the press is run with the timer
        // of the row found: 1/s pressed for Timer0 is repeated with Timer1.
        press.timerNumber = found.timerNumber;
        const TimerPressResult result = RunTimerPress(press);
        const TimerSetting* setting = result.setting();
        // A null pointer must end the test here, because the lines below dereference it.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->figures.teiler, found.texts[kColumnTeiler]);
        EXPECT_EQ(setting->figures.timervorgabe, found.texts[kColumnTimervorgabe]);
    }
}

}  // namespace
}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "expected_window_state.h"

#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/baud_messages.h"
#include "core/calc_error.h"
#include "core/compare_search.h"
#include "core/divider.h"
#include "core/divider_messages.h"
#include "core/interrupt_routine.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/overloaded.h"
#include "core/program_file_name.h"
#include "core/resistor_text.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_messages.h"
#include "core/timer_search.h"
#include "core_texts.h"
#include "ui/marked_row.h"

namespace brisko::ui::testing {

QString quoted(const QString& text) {
    QString shown;
    const QList<uint> codePoints = text.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (shown.size() >= 48) {
            shown += QStringLiteral("…(%1 chars)").arg(text.size());
            break;
        }
        const uint c = codePoints[i];
        if (c >= 0x20 && c < 0x7f) {
            shown += QChar(static_cast<char16_t>(c));
        } else {
            shown += QStringLiteral("\\u{%1}").arg(c, 0, 16);
        }
    }
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

namespace {

// Label6 under a setting of `mode`.
QString valueCaption(TimerMode mode) {
    return mode == TimerMode::Compare ? QStringLiteral("Vergleichswert:")
                                      : QStringLiteral("Timervorgabewert:");
}

}  // namespace

const char* modeName(TimerMode mode) {
    return mode == TimerMode::Compare ? "compare" : "overflow";
}

TimerView freshTimer() {
    TimerView view;
    view.crystal = QStringLiteral("16");
    view.count = QStringLiteral("1");
    return view;
}

TimerView readTimer(const TimerPage& page, QStringList& problems) {
    TimerView view;
    view.crystal = page.crystal()->currentText();
    view.count = page.count()->text();
    const bool timer0 = page.timerOption(0)->isChecked();
    const bool timer1 = page.timerOption(1)->isChecked();
    if (timer0 == timer1) {
        problems.append(QStringLiteral("Timerwahl: %1 options selected").arg(timer0 ? 2 : 0));
    }
    view.timer = timer1 ? 1 : 0;
    const bool overflow = page.modeOption(TimerMode::Overflow)->isChecked();
    const bool compare = page.modeOption(TimerMode::Compare)->isChecked();
    if (overflow == compare) {
        problems.append(QStringLiteral("Betriebsart: %1 options selected").arg(overflow ? 2 : 0));
    }
    view.mode = compare ? TimerMode::Compare : TimerMode::Overflow;
    view.beeper = page.beeper()->isChecked();
    view.results = page.results();
    view.valueCaption = page.valueCaption()->text();
    view.chipLine = page.chipLine()->text();
    // Shown within its window, whether that is minimised or not.
    view.chipLineShown = page.chipLine()->isVisibleTo(page.window());
    view.baudLine = page.baudLine()->text();
    view.baudLineShown = page.baudLine()->isVisibleTo(page.window());
    view.code = page.code()->toPlainText();
    return view;
}

DividerView readDivider(const DividerPage& page) {
    DividerView view;
    view.voltage = page.voltage()->text();
    view.resistors = page.resistorTexts();
    view.results = page.results();
    return view;
}

void compareText(QStringList& differences, const QString& name, const QString& shown,
                 const QString& expected) {
    if (shown != expected) {
        differences.append(
            QStringLiteral("%1 shows %2, expected %3").arg(name, quoted(shown), quoted(expected)));
    }
}

QStringList differences(const TimerView& shown, const TimerView& expected) {
    QStringList found;
    compareText(found, "ComboQuarz", shown.crystal, expected.crystal);
    compareText(found, "txtIntAnzahl", shown.count, expected.count);
    if (shown.timer != expected.timer) {
        found.append(QStringLiteral("Timer%1 selected, expected Timer%2")
                         .arg(shown.timer)
                         .arg(expected.timer));
    }
    if (shown.mode != expected.mode) {
        found.append(
            QStringLiteral("the %1 mode selected, expected the %2 mode")
                .arg(QLatin1String(modeName(shown.mode)), QLatin1String(modeName(expected.mode))));
    }
    if (shown.beeper != expected.beeper) {
        found.append(QStringLiteral("CheckPiepser %1, expected %2")
                         .arg(QLatin1String(shown.beeper ? "ticked" : "clear"),
                              QLatin1String(expected.beeper ? "ticked" : "clear")));
    }
    const QStringList& names = TimerPage::resultNames();
    for (int i = 0; i < names.size(); ++i) {
        compareText(found, names[i], shown.results[i], expected.results[i]);
    }
    compareText(found, "Label6", shown.valueCaption, expected.valueCaption);
    compareText(found, "LabelChip", shown.chipLine, expected.chipLine);
    if (shown.chipLineShown != expected.chipLineShown) {
        found.append(QStringLiteral("LabelChip is %1, expected %2")
                         .arg(QLatin1String(shown.chipLineShown ? "shown" : "hidden"),
                              QLatin1String(expected.chipLineShown ? "shown" : "hidden")));
    }
    compareText(found, "LabelBaud", shown.baudLine, expected.baudLine);
    if (shown.baudLineShown != expected.baudLineShown) {
        found.append(QStringLiteral("LabelBaud is %1, expected %2")
                         .arg(QLatin1String(shown.baudLineShown ? "shown" : "hidden"),
                              QLatin1String(expected.baudLineShown ? "shown" : "hidden")));
    }
    if (shown.code != expected.code) {
        const QStringList shownLines = shown.code.split(u'\n');
        const QStringList expectedLines = expected.code.split(u'\n');
        qsizetype line = 0;
        while (line < shownLines.size() && line < expectedLines.size() &&
               shownLines[line] == expectedLines[line]) {
            ++line;
        }
        found.append(QStringLiteral("code line %1 reads %2, expected %3 (%4 and %5 lines)")
                         .arg(QString::number(line + 1), quoted(shownLines.value(line)),
                              quoted(expectedLines.value(line)), QString::number(shownLines.size()),
                              QString::number(expectedLines.size())));
    }
    return found;
}

QStringList differences(const DividerView& shown, const DividerView& expected) {
    QStringList found;
    compareText(found, "txtUEingang", shown.voltage, expected.voltage);
    for (int k = 0; k < DividerPage::kResistors; ++k) {
        compareText(found, QStringLiteral("txtR_%1").arg(k), shown.resistors[k],
                    expected.resistors[k]);
    }
    const QStringList& names = DividerPage::resultNames();
    for (int i = 0; i < names.size(); ++i) {
        compareText(found, names[i], shown.results[i], expected.results[i]);
    }
    return found;
}

QString normalized(const QString& text) {
    return fromStd(NormalizeComma(toStd(text)));
}

namespace {

// What the window shows of one setting, and what it keeps of it for a save.
struct ShownSetting {
    QStringList results;
    QString valueCaption;
    QString chipLine;  // as LabelChip shows it; empty where the line is hidden
    KeptProgram program;
    // Whether the program serves every interrupt; an overflow setting is
    // shown all the same, with the chip's line saying so.
    bool keepsUp = true;
};

// `candidate` of `search` for timer `timer` in `mode`, achieving `achieved`,
// as the window shows it: the four figures, the last the value that the
// program of `mode` writes; in overflow mode the line of what the chip
// reaches, where that differs; the program, at the program's baud rate
// `baud`, and its name. `crystalMHz` and `perSecond` as the press read them.
ShownSetting settingOf(const TimerSearchResult& search, const TimerCandidate& candidate,
                       const TimerAchievement& achieved, std::uint8_t timer, TimerMode mode,
                       bool beeper, double crystalMHz, double perSecond, std::int32_t baud) {
    ShownSetting shown;
    const bool compare = mode == TimerMode::Compare;
    shown.results =
        QStringList{fromStd(ToText(candidate.prescaler)), fromStd(ToText(achieved.frequencyHz)),
                    fromStd(ToText(achieved.intervalUs)),
                    fromStd(ToText(compare ? candidate.compareValue : candidate.preload))};
    shown.valueCaption = valueCaption(mode);
    if (!compare) {
        const OverflowChipTiming chip =
            OverflowTimingOnChip(candidate, search.crystalHz, timer, search.intervalUs);
        shown.chipLine = shownText(OverflowChipNote(chip, crystalMHz, search.crystalHz));
        shown.keepsUp = chip.keepsUp;
    }
    shown.program =
        KeptProgram{TimerSetup{
                        .timerNumber = timer,
                        .prescaler = candidate.prescaler,
                        .crystalHz = search.crystalHz,
                        .preload = candidate.preload,
                        .beeper = beeper,
                        .mode = mode,
                        .compareValue = candidate.compareValue,
                        .baud = baud,
                    },
                    fromStd(ProgramFileName(timer, crystalMHz, perSecond, mode)), crystalMHz};
    return shown;
}

// The line about the baud rate under the program `program`: that its rate
// does not work with its crystal, or empty.
QString baudLineOf(const KeptProgram& program) {
    return shownText(BaudRateNote(program.crystalMHz, program.setup.crystalHz, program.setup.baud));
}

}  // namespace

void showProgram(const KeptProgram& kept, TimerView& view) {
    view.code = shownProgram(kept.setup);
    view.baudLine = baudLineOf(kept);
    view.baudLineShown = !view.baudLine.isEmpty();
}

namespace {

// `shown` into the window's model, and the kinds it adds to the statistics.
void show(const ShownSetting& shown, TimerView& view, TimerKept& kept, PressOutcome& outcome) {
    view.results = shown.results;
    view.valueCaption = shown.valueCaption;
    view.chipLine = shown.chipLine;
    view.chipLineShown = !shown.chipLine.isEmpty();
    showProgram(shown.program, view);
    kept.program = shown.program;
    if (view.chipLineShown) {
        outcome.alsoCounted.append(shown.keepsUp
                                       ? QStringLiteral("timer: chip line shown")
                                       : QStringLiteral("timer: chip line, cannot keep up"));
    }
    if (view.baudLineShown) {
        outcome.alsoCounted.append(QStringLiteral("timer: baud line shown"));
    }
}

// Where a setting as the core shows it in one call (its figures, program,
// chip's line and baud line) differs from `shown`, which the steps worked
// out; empty where they agree.
QString settingDisagreement(const TimerFigures& figures, const TimerProgram& program,
                            const std::string& chipNote, const std::string& baudNote,
                            const ShownSetting& shown) {
    const QStringList results{fromStd(figures.teiler), fromStd(figures.frequenz),
                              fromStd(figures.abstand), fromStd(figures.timervorgabe)};
    if (results != shown.results) {
        return QStringLiteral("figures %1, the steps give %2")
            .arg(results.join(u' '), shown.results.join(u' '));
    }
    if (shownText(chipNote) != shown.chipLine) {
        return QStringLiteral("the chip's line %1, the steps give %2")
            .arg(quoted(shownText(chipNote)), quoted(shown.chipLine));
    }
    if (shownText(baudNote) != baudLineOf(shown.program)) {
        return QStringLiteral("the baud line %1, the steps give %2")
            .arg(quoted(shownText(baudNote)), quoted(baudLineOf(shown.program)));
    }
    if (program.text != makecode(shown.program.setup)) {
        return QStringLiteral("another program than the steps");
    }
    if (fromStd(program.fileName) != shown.program.fileName) {
        return QStringLiteral("the file name %1, the steps give %2")
            .arg(quoted(fromStd(program.fileName)), quoted(shown.program.fileName));
    }
    return {};
}

}  // namespace

PressOutcome pressTimer(TimerView& view, TimerKept& kept, QString& inconsistency) {
    PressOutcome outcome;
    const auto timerNumber = static_cast<std::uint8_t>(view.timer);
    const TimerMode mode = view.mode;
    const TimerPressInput typed{.quarz = toStd(view.crystal),
                                .intAnzahl = toStd(view.count),
                                .timerNumber = timerNumber,
                                .beeper = view.beeper,
                                .mode = mode,
                                .baud = kept.baud};
    if (view.count.isEmpty()) {
        view.count = QStringLiteral("1");
    }
    view.count = normalized(view.count);
    view.crystal = normalized(view.crystal);
    // The list opens after a press that ran the search: one that stops
    // before it, or in it, closes the way in.
    kept.listOpens = false;
    kept.listShown.reset();
    std::optional<ShownSetting> shown;
    std::optional<CalcErrorKind> error;
    try {
        const double crystalMHz = ToNumber(toStd(view.crystal));
        const double perSecond = ToNumber(toStd(view.count));
        // Both texts are read before a crystal is refused.
        if (crystalMHz < 0.0) {
            outcome.messages.append(shownText(NegativeCrystalMessage()));
            outcome.kind = QStringLiteral("timer: negative crystal");
        } else if (crystalMHz > 0.0 && crystalMHz * 1'000'000.0 <= 0.5) {
            // Below 0,0000005 MHz, and at it (half to even), the crystal is 0 Hz.
            outcome.messages.append(shownText(CrystalRoundsToZeroHzMessage()));
            outcome.kind = QStringLiteral("timer: crystal of 0 Hz");
        } else if (perSecond < 0.0) {
            // A count below zero is refused before the search, also on a
            // crystal of 0 MHz, where the search would divide by zero.
            outcome.messages.append(shownText(NotPositiveCountMessage()));
            outcome.kind = QStringLiteral("timer: count below zero");
        } else {
            const TimerSearchResult result =
                mode == TimerMode::Compare ? FindCompareSetting(crystalMHz, perSecond, timerNumber)
                                           : FindTimerSetting(crystalMHz, perSecond, timerNumber);
            if (result.chosen < 0) {
                outcome.messages.append(shownText(NoTimerSettingMessage(result)));
                outcome.kind = !result.candidates.empty() ? QStringLiteral("timer: not accurate")
                               : result.tooShort          ? QStringLiteral("timer: too short")
                                                          : QStringLiteral("timer: too long");
                kept.listOpens = true;
            } else {
                const TimerCandidate& chosen =
                    result.candidates.at(static_cast<std::size_t>(result.chosen));
                // In compare mode the interrupts come exactly as calculated;
                // faster than the program serves them, the press refuses
                // the setting.
                if (mode == TimerMode::Compare && !KeepsUp(CompareIntervalCycles(chosen))) {
                    outcome.messages.append(shownText(CompareTooFastMessage(
                        CompareIntervalCycles(chosen), crystalMHz, result.crystalHz)));
                    outcome.kind = QStringLiteral("timer: compare too fast");
                    kept.listOpens = true;
                } else {
                    shown =
                        settingOf(result, chosen,
                                  TimerAchievement{.frequencyHz = result.frequencyHz,
                                                   .intervalUs = result.achievedUs},
                                  timerNumber, mode, view.beeper, crystalMHz, perSecond, kept.baud);
                    kept.listOpens = true;
                    kept.listShown = ShownTimerRow{TimerRowKey{view.timer, chosen.prescaler, mode},
                                                   view.crystal, view.count};
                    outcome.kind = mode == TimerMode::Compare
                                       ? QStringLiteral("timer: compare setting shown")
                                       : QStringLiteral("timer: setting shown");
                }
            }
        }
    } catch (const CalcError& caught) {
        // The press ends where the error arose, and what it had worked out
        // is not shown: the list, too, stays closed.
        error = caught.kind();
        kept.listOpens = false;
        kept.listShown.reset();
        outcome.messages = QStringList{shownText(ErrorMessage(caught.kind()))};
        outcome.kind = QStringLiteral("timer: ") + QLatin1String(KindName(caught.kind()));
    }
    if (shown) {
        show(*shown, view, kept, outcome);
    }

    const TimerPressResult whole = RunTimerPress(typed);
    QString disagreement;
    if (fromStd(whole.quarz) != view.crystal || fromStd(whole.intAnzahl) != view.count) {
        disagreement = QStringLiteral("the fields %1 and %2")
                           .arg(quoted(fromStd(whole.quarz)), quoted(fromStd(whole.intAnzahl)));
    } else if (const TimerSetting* setting = whole.setting()) {
        disagreement = !shown ? QStringLiteral("a setting")
                              : settingDisagreement(setting->figures, setting->program,
                                                    setting->chipNote, setting->baudNote, *shown);
    } else if (const TimerMessage* message = whole.message()) {
        if (shown || error || outcome.messages != QStringList{shownText(message->text)}) {
            disagreement = QStringLiteral("the message %1").arg(quoted(shownText(message->text)));
        } else if (message->search.has_value() != kept.listOpens) {
            disagreement = QStringLiteral("a message %1 the search")
                               .arg(QLatin1String(message->search ? "after" : "before"));
        }
    } else if (!error || *whole.error() != *error) {
        disagreement = QStringLiteral("the error %1").arg(QLatin1String(KindName(*whole.error())));
    }
    if (!disagreement.isEmpty()) {
        inconsistency = QStringLiteral("RunTimerPress gives %1, the steps give the outcome %2")
                            .arg(disagreement, outcome.kind);
    }
    return outcome;
}

PressOutcome pressDivider(DividerView& view, QString& inconsistency) {
    PressOutcome outcome;
    Widerstaende values{};
    try {
        double total = 0.0;
        for (std::size_t k = 0; k < values.size(); ++k) {
            QString& field = view.resistors[static_cast<qsizetype>(k)];
            if (field.isEmpty()) {
                field = QStringLiteral("0");
            }
            field = normalized(field);
            values[k] = ToResistance(toStd(field));
            total = RechneRGesamt(values);  // the rows not read yet are still 0
        }
        view.results[0] = fromStd(ToText(total));
        if (total == 0.0) {
            outcome.messages.append(shownText(ShortCircuitMessage()));
            outcome.kind = QStringLiteral("divider: short circuit");
            return outcome;
        }
        view.voltage = normalized(view.voltage);
        const double voltage = ToNumber(toStd(view.voltage));
        const double current = RechneStrom(voltage, total);
        view.results[1] = fromStd(ToText(RechneIGesamt(current)));
        for (int row = 1; row <= DividerPage::kResistors; ++row) {
            view.results[1 + row] = fromStd(ToText(RechneUR(values, row, total, current)));
        }
        outcome.kind = QStringLiteral("divider: results shown");

        const TeilerErgebnis whole = RechneTeiler(values, voltage);
        QStringList wholeResults{fromStd(ToText(whole.rGesamt)), fromStd(ToText(whole.iGesamt))};
        for (const Fixed4 u : whole.uR) {
            wholeResults.append(fromStd(ToText(u)));
        }
        if (whole.kurzschluss || wholeResults != view.results) {
            inconsistency = QStringLiteral("RechneTeiler gives %1, the steps give %2")
                                .arg(wholeResults.join(u' '), view.results.join(u' '));
        }
    } catch (const CalcError& error) {
        outcome.messages.append(shownText(ErrorMessage(error.kind())));
        outcome.kind = QStringLiteral("divider: ") + QLatin1String(KindName(error.kind()));
    }
    return outcome;
}

TimerPressInput timerInput(const TimerView& view) {
    return TimerPressInput{.quarz = toStd(view.crystal),
                           .intAnzahl = toStd(view.count),
                           .timerNumber = static_cast<std::uint8_t>(view.timer),
                           .beeper = view.beeper,
                           .mode = view.mode};
}

TimerListView openedTimerList(const TimerView& view, const TimerKept& kept,
                              QString& inconsistency) {
    const TimerPressInput input = timerInput(view);
    TimerListView list{ListTimerSettings(input), 0};
    const auto group = [](const TimerSettingRow& row) {
        return row.timerNumber * 2 + (row.mode == TimerMode::Compare ? 1 : 0);
    };
    for (std::size_t i = 1; i < list.rows.size(); ++i) {
        if (group(list.rows[i]) < group(list.rows[i - 1])) {
            inconsistency = QStringLiteral(
                                "the list's row %1 (Timer%2, %3) stands after one of "
                                "Timer%4, %5")
                                .arg(QString::number(i), QString::number(list.rows[i].timerNumber),
                                     QLatin1String(modeName(list.rows[i].mode)),
                                     QString::number(list.rows[i - 1].timerNumber),
                                     QLatin1String(modeName(list.rows[i - 1].mode)));
            break;
        }
    }
    const TimerPressInput normalizedInput = NormalizedTimerInput(input);
    const bool shownHolds = kept.listShown && kept.listShown->row.timer == view.timer &&
                            kept.listShown->row.mode == view.mode &&
                            toStd(kept.listShown->crystal) == normalizedInput.quarz &&
                            toStd(kept.listShown->count) == normalizedInput.intAnzahl;
    int chosenHere = -1;
    int chosenThere = -1;
    int choosable = -1;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const TimerSettingRow& row = list.rows[i];
        const int index = static_cast<int>(i);
        if (row.chosen && row.mode == view.mode) {
            (row.timerNumber == view.timer ? chosenHere : chosenThere) = index;
        }
        if (choosable < 0 && row.choosable) {
            choosable = index;
        }
    }
    const int pressChoice = chosenHere >= 0 ? chosenHere : chosenThere;
    const std::optional<std::size_t> coreChoice =
        PressChoiceRow(list.rows, input.timerNumber, input.mode);
    if ((pressChoice >= 0) != coreChoice.has_value() ||
        (coreChoice && static_cast<int>(*coreChoice) != pressChoice)) {
        inconsistency =
            QStringLiteral(
                "PressChoiceRow gives row %1 for Timer%2 in %3 mode, "
                "the chosen rows give %4")
                .arg(coreChoice ? QString::number(*coreChoice) : QStringLiteral("none"),
                     QString::number(view.timer), QLatin1String(modeName(view.mode)),
                     pressChoice >= 0 ? QString::number(pressChoice) : QStringLiteral("none"));
    }
    for (std::size_t i = 0; shownHolds && i < list.rows.size(); ++i) {
        const TimerSettingRow& row = list.rows[i];
        if (kept.listShown->row == TimerRowKey{row.timerNumber, row.prescaler, row.mode}) {
            list.current = static_cast<int>(i);
            return list;
        }
    }
    for (const int row : {chosenHere, chosenThere, choosable, 0}) {
        if (row >= 0) {
            list.current = row;
            return list;
        }
    }
    return list;
}

void takeTimerRow(const TimerSettingRow& row, TimerView& view, TimerKept& kept,
                  PressOutcome& outcome, QString& inconsistency) {
    // Of the fields as they are, read as a press reads them, in the row's
    // timer and mode.
    TimerPressInput input = NormalizedTimerInput(timerInput(view));
    input.baud = kept.baud;
    input.timerNumber = row.timerNumber;
    input.mode = row.mode;
    const QString what =
        QStringLiteral("Timer%1 in %2 mode with prescaler %3")
            .arg(QString::number(row.timerNumber), QLatin1String(modeName(row.mode)),
                 QString::number(row.prescaler));
    try {
        const double crystalMHz = ToNumber(input.quarz);
        const double perSecond = ToNumber(input.intAnzahl);
        const TimerSearchResult result =
            row.mode == TimerMode::Compare
                ? FindCompareSetting(crystalMHz, perSecond, row.timerNumber)
                : FindTimerSetting(crystalMHz, perSecond, row.timerNumber);
        const auto candidate =
            std::ranges::find(result.candidates, row.prescaler, &TimerCandidate::prescaler);
        if (candidate == result.candidates.end() || !MayBeChosen(*candidate)) {
            inconsistency =
                QStringLiteral("the list offers %1, which the search does not choose").arg(what);
            return;
        }
        if (row.mode == TimerMode::Compare && !KeepsUp(CompareIntervalCycles(*candidate))) {
            inconsistency =
                QStringLiteral("the list offers %1, which the press refuses as too fast").arg(what);
            return;
        }
        const TimerAchievement achieved = AchievedBy(*candidate);
        if (candidate - result.candidates.begin() == result.chosen &&
            (achieved.frequencyHz != result.frequencyHz ||
             achieved.intervalUs != result.achievedUs)) {
            inconsistency =
                QStringLiteral(
                    "the search's choice achieves %1 Hz in %2 us, "
                    "AchievedBy %3 Hz in %4 us")
                    .arg(fromStd(ToText(result.frequencyHz)), fromStd(ToText(result.achievedUs)),
                         fromStd(ToText(achieved.frequencyHz)),
                         fromStd(ToText(achieved.intervalUs)));
        }
        const ShownSetting shown =
            settingOf(result, *candidate, achieved, row.timerNumber, row.mode, input.beeper,
                      crystalMHz, perSecond, input.baud);
        // As a press does, the fields are written back as the list read them.
        view.crystal = fromStd(input.quarz);
        view.count = fromStd(input.intAnzahl);
        view.timer = row.timerNumber;
        view.mode = row.mode;
        show(shown, view, kept, outcome);
        kept.listShown = ShownTimerRow{TimerRowKey{row.timerNumber, row.prescaler, row.mode},
                                       view.crystal, view.count};

        const std::optional<TimerCandidateSetting> choice =
            ChooseTimerCandidate(input, row.prescaler);
        const QString disagreement =
            !choice ? QStringLiteral("nothing")
                    : settingDisagreement(choice->figures, choice->program, choice->chipNote,
                                          choice->baudNote, shown);
        if (!disagreement.isEmpty() && inconsistency.isEmpty()) {
            inconsistency =
                QStringLiteral("ChooseTimerCandidate gives %1 for %2").arg(disagreement, what);
        }
    } catch (const CalcError& error) {
        inconsistency = QStringLiteral("the list offers %1, whose search raises %2")
                            .arg(what, QLatin1String(KindName(error.kind())));
    }
}

namespace {

QStringList rowTexts(const TimerSettingRow& row) {
    QStringList texts;
    for (const std::string& text : row.texts) {
        texts.append(fromStd(text));
    }
    return texts;
}

}  // namespace

QStringList differences(const TimerListPage& shown, const TimerListView& expected) {
    QStringList found;
    const QList<QStringList> rows = shown.rows();
    if (rows.size() != static_cast<qsizetype>(expected.rows.size())) {
        found.append(QStringLiteral("the list has %1 rows, expected %2")
                         .arg(rows.size())
                         .arg(expected.rows.size()));
        return found;
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const TimerSettingRow& row = expected.rows[static_cast<std::size_t>(r)];
        const QStringList texts = rowTexts(row);
        if (rows[r] != texts) {
            found.append(
                QStringLiteral("list row %1 reads %2, expected %3")
                    .arg(QString::number(r), quoted(rows[r].join(u'|')), quoted(texts.join(u'|'))));
        }
        if (shown.isBold(static_cast<int>(r)) != row.chosen) {
            found.append(QStringLiteral("list row %1 is drawn %2, expected %3")
                             .arg(QString::number(r), QLatin1String(row.chosen ? "plain" : "bold"),
                                  QLatin1String(row.chosen ? "bold" : "plain")));
        }
    }
    if (markedRow(shown.grid()) != expected.current) {
        found.append(QStringLiteral("the list's marked row is %1, expected %2")
                         .arg(markedRow(shown.grid()))
                         .arg(expected.current));
    }
    const bool takeable = expected.rows.at(static_cast<std::size_t>(expected.current)).choosable;
    if (shown.takeButton()->isEnabled() != takeable) {
        found.append(
            QStringLiteral("the list's buttUebernehmen is %1, expected %2")
                .arg(QLatin1String(shown.takeButton()->isEnabled() ? "enabled" : "disabled"),
                     QLatin1String(takeable ? "enabled" : "disabled")));
    }
    return found;
}

std::variant<BaudTableView, QString> openedBaudTable(const QString& crystal, std::int32_t baud) {
    return std::visit(Overloaded{
                          [baud](const BaudTable& table) -> std::variant<BaudTableView, QString> {
                              BaudTableView view{table.rows, -1, -1};
                              for (std::size_t r = 0; r < table.rows.size(); ++r) {
                                  if (table.rows[r].check.baud == baud) {
                                      view.program = static_cast<int>(r);
                                  }
                              }
                              view.marked = view.program;
                              return view;
                          },
                          [](const BaudMessage& message) -> std::variant<BaudTableView, QString> {
                              return shownText(message.text);
                          },
                          [](CalcErrorKind kind) -> std::variant<BaudTableView, QString> {
                              return shownText(ErrorMessage(kind));
                          },
                      },
                      ListBaudRates(toStd(crystal)));
}

QStringList differences(const BaudTablePage& shown, const BaudTableView& expected) {
    QStringList found;
    const QList<QStringList> rows = shown.rows();
    if (rows.size() != static_cast<qsizetype>(expected.rows.size())) {
        found.append(QStringLiteral("the baud table has %1 rows, expected %2")
                         .arg(rows.size())
                         .arg(expected.rows.size()));
        return found;
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const BaudRateRow& row = expected.rows[static_cast<std::size_t>(r)];
        QStringList texts;
        for (const std::string& text : row.texts) {
            texts.append(fromStd(text));
        }
        if (rows[r] != texts) {
            found.append(
                QStringLiteral("baud row %1 reads %2, expected %3")
                    .arg(QString::number(r), quoted(rows[r].join(u'|')), quoted(texts.join(u'|'))));
        }
        const int ri = static_cast<int>(r);
        if (shown.isBold(ri) != (ri == expected.program)) {
            found.append(
                QStringLiteral("baud row %1 is drawn %2")
                    .arg(QString::number(r), QLatin1String(shown.isBold(ri) ? "bold" : "plain")));
        }
        const bool red = shown.isRed(ri, kBaudColumnRate);
        if (red == Works(row.check.normal)) {
            found.append(QStringLiteral("baud row %1 is %2 at normal speed")
                             .arg(QString::number(r), QLatin1String(red ? "red" : "not red")));
        }
        const bool redU2x = shown.isRed(ri, kBaudColumnAbweichungU2x);
        if (redU2x == Works(row.check.u2x)) {
            found.append(QStringLiteral("baud row %1 is %2 with U2X")
                             .arg(QString::number(r), QLatin1String(redU2x ? "red" : "not red")));
        }
    }
    if (shown.marked() != expected.marked) {
        found.append(QStringLiteral("the baud table marks row %1, expected %2")
                         .arg(shown.marked())
                         .arg(expected.marked));
    }
    return found;
}

DividerDesignView openedTeilerZiel(const QString& uEingang) {
    const DividerDesignInput defaults;
    return DividerDesignView{.uEingang = uEingang,
                             .uZiel = QString(),
                             .reihe = fromStd(defaults.reihe),
                             .gesamtMin = fromStd(defaults.gesamtMin),
                             .gesamtMax = fromStd(defaults.gesamtMax),
                             .current = -1};
}

DividerDesignAnswer answerFor(const DividerDesignView& view) {
    DividerDesignAnswer answer;
    if (view.uZiel.isEmpty()) {
        answer.message = shownText(WantedVoltageMissingHint());
        answer.kind = QStringLiteral("divider target: waits");
        return answer;
    }
    const DividerDesignResult result =
        RunDividerDesign({toStd(view.uEingang), toStd(view.uZiel), toStd(view.reihe),
                          toStd(view.gesamtMin), toStd(view.gesamtMax)});
    if (const auto* pairs = std::get_if<std::vector<DividerDesignRow>>(&result)) {
        answer.pairs = *pairs;
        answer.kind = QStringLiteral("divider target: pairs shown");
    } else if (const auto* refusal = std::get_if<DividerDesignMessage>(&result)) {
        answer.message = shownText(refusal->text);
        answer.kind = QStringLiteral("divider target: refused");
    } else {
        const CalcErrorKind kind = std::get<CalcErrorKind>(result);
        answer.message = shownText(ErrorMessage(kind));
        answer.kind = QStringLiteral("divider target: ") + QLatin1String(KindName(kind));
    }
    return answer;
}

QStringList differences(const DividerDesignPage& shown, const DividerDesignView& expected,
                        const DividerDesignAnswer& answer) {
    QStringList found;
    compareText(found, "dialog txtUEingang", shown.inputVoltage()->text(), expected.uEingang);
    compareText(found, "txtUZiel", shown.wantedVoltage()->text(), expected.uZiel);
    compareText(found, "SpinReihe", shown.seriesName(), expected.reihe);
    compareText(found, "txtGesamtMin", shown.smallestTotal()->text(), expected.gesamtMin);
    compareText(found, "txtGesamtMax", shown.largestTotal()->text(), expected.gesamtMax);
    const QList<QStringList> rows = shown.rows();
    const QList<QStringList> pairs = shownPairs(answer.pairs);
    if (rows != pairs) {
        found.append(QStringLiteral("GridPaare shows %1 rows, first %2; expected %3, first %4")
                         .arg(QString::number(rows.size()), quoted(rows.value(0).join(u'|')),
                              QString::number(pairs.size()), quoted(pairs.value(0).join(u'|'))));
    }
    compareText(found, "LabelMeldung", shown.message()->text(), answer.message);
    if (markedRow(shown.pairs()) != expected.current) {
        found.append(QStringLiteral("GridPaare's marked row is %1, expected %2")
                         .arg(markedRow(shown.pairs()))
                         .arg(expected.current));
    }
    if (shown.chooseButton()->isEnabled() == answer.pairs.empty()) {
        found.append(QStringLiteral("the dialog's buttUebernehmen is %1")
                         .arg(QLatin1String(answer.pairs.empty() ? "enabled" : "disabled")));
    }
    return found;
}
}  // namespace brisko::ui::testing

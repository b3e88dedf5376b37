// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// What the windows of a random user must show: the timer window, the divider
// window and their dialogs as the user left them, and what the core says a
// press or a row taken must write into them, worked out step by step from the
// fields as typed. Each view is read from its window and compared with what
// is expected, field by field.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/baud_rate.h"
#include "core/baud_rate_table.h"
#include "core/divider_design_press.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_program.h"
#include "core/timer_setting_list.h"
#include "divider_page.h"
#include "timer_page.h"

namespace brisko::ui::testing {

// A field text for a log line: printable ASCII as is, everything else as
// \u{...}, long texts cut short with their length.
QString quoted(const QString& text);

struct TimerView {
    QString crystal;
    QString count;
    int timer = 0;
    TimerMode mode = TimerMode::Overflow;  // the selected Betriebsart option
    bool beeper = false;
    QStringList results{"-", "-", "-", "-"};
    // Label6, which names the value that the program of the setting shown
    // writes.
    QString valueCaption = QStringLiteral("Timervorgabewert:");
    // LabelChip's text, and whether the line is shown.
    QString chipLine;
    bool chipLineShown = false;
    // LabelBaud's text, and whether the line is shown.
    QString baudLine;
    bool baudLineShown = false;
    QString code;
};

const char* modeName(TimerMode mode);

struct DividerView {
    QString voltage = QStringLiteral("12");
    QStringList resistors{"0", "0", "0", "0", "0", "0"};
    QStringList results{"0", "0", "0", "0", "0", "0", "0", "0"};
};

// The last program generated, which a save writes, and the name offered for
// it; and the crystal as the press read it, which the line about the baud
// rate names.
struct KeptProgram {
    TimerSetup setup;
    QString fileName;
    double crystalMHz = 0.0;
};

// A setting of the list: its timer, prescaler and mode.
struct TimerRowKey {
    int timer = 0;
    int prescaler = 0;
    TimerMode mode = TimerMode::Overflow;

    friend bool operator==(const TimerRowKey&, const TimerRowKey&) = default;
};

// The setting the timer window shows, as the list of all settings marks
// it, and the two fields as the press or the row taken wrote them back.
struct ShownTimerRow {
    TimerRowKey row;
    QString crystal;
    QString count;
};

// What the timer window keeps besides what it shows: whether the last press
// ran the search, after which the list of all settings opens; the setting
// shown; the program.
struct TimerKept {
    bool listOpens = false;
    std::optional<ShownTimerRow> listShown;
    std::optional<KeptProgram> program;
    // The program's baud rate: 9600 in a new window, then the one taken.
    std::int32_t baud = kDefaultBaudRate;
};

// The baud table while it is open: the core's rows for the crystal typed,
// the row of the program's rate, and the marked row.
struct BaudTableView {
    std::vector<BaudRateRow> rows;
    int program = -1;
    int marked = -1;
};

// The list of all timer settings while it is open: its rows and the marked one.
struct TimerListView {
    std::vector<TimerSettingRow> rows;
    int current = 0;
};

// The dialog for a wanted voltage while it is open: its fields as typed and
// the marked row, -1 while it shows no pairs.
struct DividerDesignView {
    QString uEingang;
    QString uZiel;
    QString reihe;
    QString gesamtMin;
    QString gesamtMax;
    int current = -1;
};

// What the dialog shows for its fields: the pairs, or the text below the
// empty table; and the kind of answer, for the statistics.
struct DividerDesignAnswer {
    std::vector<DividerDesignRow> pairs;
    QString message;
    QString kind;
};

TimerView freshTimer();

// Reads the timer window; `problems` gets what no user action can explain.
TimerView readTimer(const TimerPage& page, QStringList& problems);

DividerView readDivider(const DividerPage& page);

void compareText(QStringList& differences, const QString& name, const QString& shown,
                 const QString& expected);

QStringList differences(const TimerView& shown, const TimerView& expected);

QStringList differences(const DividerView& shown, const DividerView& expected);

QString normalized(const QString& text);

// What a press must lead to besides the window's new state.
struct PressOutcome {
    QStringList messages;     // as the boxes show them
    QString kind;             // for the statistics
    QStringList alsoCounted;  // further kinds for the statistics
};

// The program `kept` with the program's rate into the window's model: the
// listing and the line about the rate.
void showProgram(const KeptProgram& kept, TimerView& view);

// The press of buttGeneriereCode on `view`, which becomes what the window must
// show afterwards, in the mode of its option; `kept` becomes what the window
// keeps. The steps are checked once more against the core's whole press in
// one call; `inconsistency` names a disagreement.
PressOutcome pressTimer(TimerView& view, TimerKept& kept, QString& inconsistency);

// The press of buttRechne on `view`, likewise. A success is checked once more
// against the whole computation in one call; `inconsistency` names a
// disagreement.
PressOutcome pressDivider(DividerView& view, QString& inconsistency);

// What the timer window's fields, timer, beeper and mode give a press.
TimerPressInput timerInput(const TimerView& view);

// The list of all settings as it opens on the window `view`: the core's rows
// for its fields as they are; the current one that of the setting shown,
// while the fields, the timer and the mode still say what it was shown for;
// else the one a press with the window's timer and mode shows (after a
// search that fails, the other timer's in that mode); else the first that
// can be taken, else the first. `inconsistency` names rows out of their
// order (Timer0 before Timer1, and each timer's overflow rows before its
// compare rows) and a row of the press's choice other than the core's
// PressChoiceRow.
TimerListView openedTimerList(const TimerView& view, const TimerKept& kept, QString& inconsistency);

// A row of the list taken into the window: it shows what a press with the
// window's fields and beeper, the row's timer and the row's mode shows when
// the search of that mode chooses the row's prescaler; the two fields are
// written back as that press normalises them, and the timer and mode options
// follow the row. `inconsistency` names a row that the list
// offers but the press would not show, a row of the search's own choice whose
// figures differ from the search's, and a row that the core's
// ChooseTimerCandidate shows otherwise.
void takeTimerRow(const TimerSettingRow& row, TimerView& view, TimerKept& kept,
                  PressOutcome& outcome, QString& inconsistency);

QStringList differences(const TimerListPage& shown, const TimerListView& expected);

// The baud table as it opens on the window's crystal as typed, with the
// program's rate `baud`: the core's rows, that rate's row marked, or the
// refusal as the message box shows it.
std::variant<BaudTableView, QString> openedBaudTable(const QString& crystal, std::int32_t baud);

QStringList differences(const BaudTablePage& shown, const BaudTableView& expected);

// The dialog for a wanted voltage as it opens over the divider window: the
// window's input voltage as typed there, the rest as the core's defaults.
DividerDesignView openedTeilerZiel(const QString& uEingang);

// While the wanted voltage is empty the dialog says that it waits for one;
// otherwise it shows what the core answers for its fields.
DividerDesignAnswer answerFor(const DividerDesignView& view);

QStringList differences(const DividerDesignPage& shown, const DividerDesignView& expected,
                        const DividerDesignAnswer& answer);

}  // namespace brisko::ui::testing

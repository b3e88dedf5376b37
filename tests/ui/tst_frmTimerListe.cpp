// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The list of all timer settings: its way in from the timer window, its rows
// as the core gives them for the window's fields, the row it opens on, a row
// taken into the window, and its size on the screen. What the rows say is
// tested with the core.

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "accessibility.h"
#include "context_menu.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_setting_list.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "focus_chain.h"
#include "focus_outline.h"
#include "placement.h"
#include "text_fit.h"
#include "timer_page.h"
#include "ui/application.h"
#include "ui/marked_row.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

// A timer window after a press of 16 MHz and 1000 per second with Timer0,
// its message boxes recorded.
struct PressedWindow {
    MessageRecorder recorder;
    ShownTimer window;

    PressedWindow() {
        window.setCount(QStringLiteral("1000"));
        window.press();
    }
};

}  // namespace

class TestFrmTimerListe : public QObject {
    Q_OBJECT

  private slots:
    // As the launcher does before a tool window opens: Qt's German texts.
    void initTestCase() { useGermanTranslations(); }

    // A sighted keyboard user sees where the focus is: the table's current
    // cell and each button (focusNotSeen).
    void focusIsSeen_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("settings") << "gridEinstellungen";
        QTest::newRow("Übernehmen") << "buttUebernehmen";
        QTest::newRow("Schließen") << "buttSchliessen";
    }
    void focusIsSeen() {
        QFETCH(QString, control);
        PressedWindow pressed;
        frmTimerListe* list = pressed.window.openListByShortcut();
        QVERIFY(list != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QString notSeen = focusNotSeen(TimerListPage(list).control<QWidget>(control));
        QVERIFY2(notSeen.isEmpty(), qPrintable(notSeen));
    }

    // The list belongs to a press that ran the search: one with a setting,
    // or one whose message came from the search. A press that stops before
    // the search closes the way in again.
    void entryFollowsThePress_data() {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("before any press") << QStringList{} << false;
        QTest::newRow("a setting") << QStringList{"1000"} << true;
        QTest::newRow("the search finds none") << QStringList{"1"} << true;
        QTest::newRow("a setting, then a refused count") << QStringList{"1000", "-1"} << false;
        QTest::newRow("a setting, then an error") << QStringList{"1000", "0"} << false;
    }

    void entryFollowsThePress() {
        QFETCH(QStringList, counts);
        QFETCH(bool, enabled);
        MessageRecorder recorder;
        ShownTimer window;
        for (const QString& count : counts) {
            window.setCount(count);
            window.press();
        }
        QCOMPARE(window.listEntry()->isEnabled(), enabled);
        QCOMPARE(window.openListByShortcut() != nullptr, enabled);
    }

    // Ctrl+T opens the list over the window, modal for it alone, without a
    // loop of its own; its rows are the core's for the press's inputs, the
    // chosen one in bold and selected.
    void ctrlTShowsTheCoresRows() {
        PressedWindow pressed;
        pressed.window.count()->setFocus();
        frmTimerListe* list = pressed.window.openListByShortcut();
        QVERIFY(list != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->windowModality(), Qt::WindowModal);
        QCOMPARE(list->parentWidget(), pressed.window.window());
        QCOMPARE(pressed.window.count()->text(), QStringLiteral("1000"));  // no "t" typed

        const TimerListPage page(list);
        QStringList headers;
        for (const std::string_view header : kTimerSettingColumns) {
            headers.append(fromStd(std::string(header)));
        }
        QCOMPARE(page.headers(), headers);
        const std::vector<TimerSettingRow> rows = ListTimerSettings({"16", "1000"});
        QList<QStringList> expected;
        for (const TimerSettingRow& row : rows) {
            QStringList texts;
            for (const std::string& text : row.texts) {
                texts.append(fromStd(text));
            }
            expected.append(texts);
        }
        QCOMPARE(page.rows(), expected);
        for (int r = 0; r < page.grid()->rowCount(); ++r) {
            QCOMPARE(page.isBold(r), rows[static_cast<std::size_t>(r)].chosen);
        }
        // Words to the left, figures (and what the chip reaches, a figure or
        // a range) to the right.
        for (int c = 0; c < page.grid()->columnCount(); ++c) {
            const bool words =
                c == kColumnTimer || c == kColumnBetriebsart || c == kColumnBewertung;
            const auto alignment = Qt::Alignment(page.grid()->item(0, c)->textAlignment());
            QCOMPARE(alignment.testFlag(Qt::AlignRight), !words);
        }
        QCOMPARE(markedRow(page.grid()), page.rowOf(0, 64));
        QVERIFY(page.grid()->hasFocus());
    }

    // The list opens inside the free area of the screen. Where the whole
    // table fits, every row and column is in view and nothing is cut; where
    // it does not, the list is as large as the area allows along the axis
    // that does not fit, and the table scrolls while the texts around it and
    // the buttons stay whole. Either way it can be made smaller and larger.
    // On the test's screen of 1600 × 1000 pixels, the table fits at 100 %
    // and not at 200 % (800 × 500 logical pixels).
    void opensWithinTheScreen() {
        PressedWindow pressed;
        frmTimerListe* list = pressed.window.openListByShortcut();
        QVERIFY(list != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const TimerListPage page(list);
        QTableWidget* grid = page.grid();
        const QRect area = list->screen()->availableGeometry();
        const QRect frame = list->frameGeometry();
        QVERIFY2(area.contains(frame),
                 qPrintable(QStringLiteral("frame %1, %2 %3 × %4 outside the free area %5 × %6")
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.width())
                                .arg(area.height())));
        const bool across = grid->horizontalScrollBar()->maximum() > 0;
        const bool down = grid->verticalScrollBar()->maximum() > 0;
        if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
            QCOMPARE(across || down, list->devicePixelRatio() > 1.5);
        }
        const QStringList clipped = clippedCaptions(list);
        if (!across && !down) {
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
            QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
            QVERIFY(grid->verticalHeader()->length() <= grid->viewport()->height());
        } else {
            QCOMPARE(clipped, QStringList{QStringLiteral("gridEinstellungen (scrolls)")});
            // A scroll bar only where the list has no more room; the odd
            // pixel of a frame that the platform draws a little wider than
            // the timer window's is allowed for.
            if (across) {
                QVERIFY2(area.width() - frame.width() <= 2,
                         qPrintable(QString::number(frame.width())));
            }
            if (down) {
                QVERIFY2(area.height() - frame.height() <= 2,
                         qPrintable(QString::number(frame.height())));
            }
            // The last column comes into view.
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            const QRect last = grid->visualRect(grid->model()->index(0, kColumnBewertung));
            QVERIFY(grid->viewport()->rect().contains(last));
        }
        for (const QWidget* control :
             {static_cast<QWidget*>(page.takeButton()), static_cast<QWidget*>(page.closeButton()),
              static_cast<QWidget*>(grid)}) {
            QVERIFY2(
                list->rect().contains(QRect(control->mapTo(list, QPoint(0, 0)), control->size())),
                qPrintable(control->objectName()));
        }

        QVERIFY(list->minimumWidth() < list->width() && list->minimumHeight() < list->height());
        QVERIFY(list->maximumWidth() > list->width() && list->maximumHeight() > list->height());
        const QSize opened = list->size();
        const QSize viewport = grid->viewport()->size();
        list->resize(opened * 2 / 3);
        QTRY_COMPARE(list->size(), opened * 2 / 3);
        QVERIFY(grid->viewport()->width() < viewport.width());
        QVERIFY(grid->viewport()->height() < viewport.height());
        for (const QWidget* button : {page.takeButton(), page.closeButton()}) {
            QVERIFY2(
                list->rect().contains(QRect(button->mapTo(list, QPoint(0, 0)), button->size())),
                qPrintable(button->objectName()));
        }
    }

    // Ctrl+T acts from wherever the focus is in the window.
    void ctrlTOpensFromEveryControl_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"ComboQuarz", "txtIntAnzahl", "Timerwahl_0", "Betriebsart_0",
                                 "buttGeneriereCode", "code", "CheckPiepser"}) {
            QTest::newRow(name) << name;
        }
    }

    void ctrlTOpensFromEveryControl() {
        QFETCH(QString, focus);
        PressedWindow pressed;
        pressed.window.control<QWidget>(focus)->setFocus();
        QVERIFY(pressed.window.openListByShortcut() != nullptr);
    }

    // A right click on a result opens the window's menu with the entry; the
    // captions of the results name it and its shortcut.
    void contextMenuOpensTheList() {
        MessageRecorder recorder;
        ShownTimer window;
        QWidget* result = window.resultLabels().first();
        QCOMPARE(rightClickMenu(result), (QStringList{TimerPage::listEntryText() + " (gesperrt)",
                                                      TimerPage::baudEntryText()}));
        QCOMPARE(window.list(), nullptr);

        window.setCount(QStringLiteral("1000"));
        window.press();
        QCOMPARE(rightClickMenu(result),
                 (QStringList{TimerPage::listEntryText(), TimerPage::baudEntryText()}));
        QVERIFY(chooseFromRightClickMenu(result, TimerPage::listEntryText()));
        QVERIFY(window.list() != nullptr);
        QVERIFY(window.list()->isVisible());
        QVERIFY(hoverToolTip(window.control<QLabel>(QStringLiteral("Label3")))
                    .endsWith(QStringLiteral("(Rechtsklick oder Strg+T)")));
    }

    // A Timer1 row taken while Timer0 is selected: the option follows, and
    // the window shows what a press with Timer1 shows when the search
    // chooses that prescaler (16 MHz, 1000/s: prescaler 1, preload 49536),
    // the program kept to be saved under the name of that press.
    void takenRowIsShownAsItsPress_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Übernehmen") << "Übernehmen";
    }

    void takenRowIsShownAsItsPress() {
        QFETCH(QString, way);
        PressedWindow pressed;
        TimerPage& window = pressed.window;
        QVERIFY(window.timerOption(0)->isChecked());
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        const int row = page.rowOf(1, 1);
        QVERIFY(row >= 0);
        if (way == u"Enter") {
            page.goToRow(row);
            page.pressKey(Qt::Key_Return);
        } else if (way == u"double click") {
            page.doubleClickRow(row);
        } else {
            page.goToRow(row);
            QTest::mouseClick(page.takeButton(), Qt::LeftButton);
        }
        QTRY_COMPARE(window.list(), nullptr);

        QVERIFY(window.timerOption(1)->isChecked());
        const auto choice = ChooseTimerCandidate({"16", "1000", 1}, 1);
        QVERIFY(choice.has_value());
        const TimerFigures& f = choice->figures;
        QCOMPARE(window.results(), (QStringList{fromStd(f.teiler), fromStd(f.frequenz),
                                                fromStd(f.abstand), fromStd(f.timervorgabe)}));
        QCOMPARE(window.results().last(), QStringLiteral("49536"));
        QCOMPARE(window.code()->toPlainText(), shownProgram({1, 1, 16000000, 49536, false}));

        SaveDialogAnswerer answerer;
        window.save();
        QCOMPARE(answerer.questions.size(), 1);
        QVERIFY(answerer.questions[0].suggestion.endsWith(fromStd(choice->program.fileName)));

        // The press with Timer1, which the option now holds, shows the same.
        const QStringList taken = window.results();
        const QString program = window.code()->toPlainText();
        window.press();
        QCOMPARE(window.results(), taken);
        QCOMPARE(window.code()->toPlainText(), program);
        QCOMPARE(pressed.recorder.messages.size(), 0);
    }

    // A row of the other mode taken: the mode option follows, with the
    // timer, and the window shows what a press in that mode shows when the
    // search chooses that prescaler, the caption of its value and the chip's
    // line included; its program is saved under that press's name. The list
    // opens on the row the window shows, in its mode.
    void takenRowFollowsItsMode_data() {
        QTest::addColumn<TimerMode>("pressed");
        QTest::addColumn<TimerMode>("taken");
        QTest::newRow("compare row after an overflow press")
            << TimerMode::Overflow << TimerMode::Compare;
        QTest::newRow("overflow row after a compare press")
            << TimerMode::Compare << TimerMode::Overflow;
    }

    void takenRowFollowsItsMode() {
        QFETCH(TimerMode, pressed);
        QFETCH(TimerMode, taken);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.chooseMode(pressed);
        window.press();
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        QCOMPARE(markedRow(page.grid()), page.rowOf(0, 64, pressed));
        const int row = page.rowOf(1, 1, taken);
        QVERIFY(row >= 0);
        page.goToRow(row);
        page.pressKey(Qt::Key_Return);
        QTRY_COMPARE(window.list(), nullptr);

        QVERIFY(window.timerOption(1)->isChecked());
        QVERIFY(window.modeOption(taken)->isChecked());
        const auto choice = ChooseTimerCandidate({"16", "1000", 1, false, taken}, 1);
        QVERIFY(choice.has_value());
        const TimerFigures& f = choice->figures;
        QCOMPARE(window.results(), (QStringList{fromStd(f.teiler), fromStd(f.frequenz),
                                                fromStd(f.abstand), fromStd(f.timervorgabe)}));
        QCOMPARE(window.valueCaption()->text(), taken == TimerMode::Compare
                                                    ? QStringLiteral("Vergleichswert:")
                                                    : QStringLiteral("Timervorgabewert:"));
        QCOMPARE(window.chipLine()->text(), shownText(choice->chipNote));
        QCOMPARE(window.chipLine()->isVisible(), taken == TimerMode::Overflow);
        QCOMPARE(window.code()->toPlainText(), fromStd(choice->program.text).replace("\r\n", "\n"));
        SaveDialogAnswerer answerer;
        window.save();
        QCOMPARE(answerer.questions.size(), 1);
        QVERIFY(answerer.questions[0].suggestion.endsWith(fromStd(choice->program.fileName)));

        // The list again opens on the row taken.
        list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        QCOMPARE(markedRow(TimerListPage(list).grid()), row);
        TimerListPage(list).pressKey(Qt::Key_Escape);
        QTRY_COMPARE(window.list(), nullptr);

        // The press with the options as they now are shows the same.
        const QStringList shown = window.results();
        const QString program = window.code()->toPlainText();
        window.press();
        QCOMPARE(window.results(), shown);
        QCOMPARE(window.code()->toPlainText(), program);
        QCOMPARE(recorder.messages.size(), 0);
    }

    // The list is of the fields as they are now, pressed or not: after a
    // press, new texts typed and the beeper ticked, it lists the settings for
    // them, and a row of the press that no longer fits them cannot be taken.
    // Escape leaves the fields as typed. A row taken writes the two fields
    // back as a press does, and the window then shows what the fields say:
    // the results, the program and its name are those of the row's press
    // with the fields, and a press with them shows the same.
    void takenRowBelongsToTheFields_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("beeper");
        QTest::addColumn<int>("noLongerFits");  // a prescaler of Timer1 in overflow mode, or 0
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("prescaler");
        QTest::addColumn<TimerMode>("mode");
        QTest::addColumn<QString>("crystalShown");
        QTest::addColumn<QString>("countShown");
        // 8 MHz, 50/s: Timer1's prescaler 1 would count 160000 ticks.
        QTest::newRow("8 MHz, 50/s and the beeper, not pressed")
            << "8"
            << "50" << true << 1 << 1 << 8 << TimerMode::Overflow << "8"
            << "50";
        QTest::newRow("points written back as commas")
            << "7.3728"
            << "2.5" << false << 0 << 1 << 64 << TimerMode::Compare << "7,3728"
            << "2,5";
        QTest::newRow("an empty count is one a second")
            << "16"
            << "" << false << 0 << 1 << 256 << TimerMode::Overflow << "16"
            << "1";
    }

    void takenRowBelongsToTheFields() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(bool, beeper);
        QFETCH(int, noLongerFits);
        QFETCH(int, timer);
        QFETCH(int, prescaler);
        QFETCH(TimerMode, mode);
        QFETCH(QString, crystalShown);
        QFETCH(QString, countShown);
        PressedWindow pressed;
        TimerPage& window = pressed.window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.setBeeper(beeper);
        const QStringList before = window.results();
        const TimerPressInput fields{toStd(crystal), toStd(count), 0, beeper};

        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        QCOMPARE(TimerListPage(list).control<QLabel>(QStringLiteral("LabelVorgaben"))->text(),
                 fromStd(TimerSettingListCaption(fields)));
        QCOMPARE(TimerListPage(list).grid()->rowCount(),
                 static_cast<int>(ListTimerSettings(fields).size()));
        TimerListPage(list).pressKey(Qt::Key_Escape);
        QTRY_COMPARE(window.list(), nullptr);
        QCOMPARE(window.crystal()->currentText(), crystal);
        QCOMPARE(window.count()->text(), count);
        QCOMPARE(window.results(), before);

        list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        if (noLongerFits != 0) {
            const int row = page.rowOf(1, noLongerFits);
            QVERIFY(row >= 0);
            QVERIFY(page.rows()[row][kColumnBewertung].startsWith(QStringLiteral("passt nicht")));
            page.doubleClickRow(row);
            QVERIFY(window.list() != nullptr);
            QCOMPARE(window.results(), before);
        }
        const int row = page.rowOf(timer, prescaler, mode);
        QVERIFY(row >= 0);
        page.doubleClickRow(row);
        QTRY_COMPARE(window.list(), nullptr);

        QCOMPARE(window.crystal()->currentText(), crystalShown);
        QCOMPARE(window.count()->text(), countShown);
        QCOMPARE(window.beeper()->isChecked(), beeper);
        QVERIFY(window.timerOption(timer)->isChecked());
        QVERIFY(window.modeOption(mode)->isChecked());
        const auto choice = ChooseTimerCandidate({toStd(crystalShown), toStd(countShown),
                                                  static_cast<std::uint8_t>(timer), beeper, mode},
                                                 static_cast<std::int16_t>(prescaler));
        QVERIFY(choice.has_value());
        const TimerFigures& f = choice->figures;
        QCOMPARE(window.results(), (QStringList{fromStd(f.teiler), fromStd(f.frequenz),
                                                fromStd(f.abstand), fromStd(f.timervorgabe)}));
        QCOMPARE(window.code()->toPlainText(), fromStd(choice->program.text).replace("\r\n", "\n"));
        SaveDialogAnswerer answerer;
        window.save();
        QCOMPARE(answerer.questions.size(), 1);
        QVERIFY(answerer.questions[0].suggestion.endsWith(fromStd(choice->program.fileName)));

        // The press with the fields as they now are shows the same, when the
        // search chooses that row.
        const std::vector<TimerSettingRow> rows = ListTimerSettings(fields);
        if (rows.at(static_cast<std::size_t>(row)).chosen) {
            const QStringList shown = window.results();
            const QString program = window.code()->toPlainText();
            window.press();
            QCOMPARE(window.results(), shown);
            QCOMPARE(window.code()->toPlainText(), program);
        }
        QCOMPARE(pressed.recorder.messages.size(), 0);
    }

    // The list opens on the row of the setting the window shows, while the
    // fields, the timer and the mode still say what it was shown for; else
    // on the row a press with the window as it is would show: after a search
    // that fails, the other timer's choice in the window's mode.
    void opensOnTheRowAPressShows_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<TimerMode>("pressedMode");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("prescaler");
        QTest::addColumn<TimerMode>("mode");
        QTest::newRow("Timer0 finds none for 1/s: Timer1's choice")
            << "1" << TimerMode::Overflow << "" << 1 << 256 << TimerMode::Overflow;
        QTest::newRow("the same in compare mode")
            << "1" << TimerMode::Compare << "" << 1 << 256 << TimerMode::Compare;
        QTest::newRow("the setting shown")
            << "1000" << TimerMode::Overflow << "" << 0 << 64 << TimerMode::Overflow;
        QTest::newRow("Timer1 chosen since")
            << "1000" << TimerMode::Overflow << "Timer1" << 1 << 1 << TimerMode::Overflow;
        QTest::newRow("compare mode chosen since")
            << "1000" << TimerMode::Overflow << "compare" << 0 << 64 << TimerMode::Compare;
        QTest::newRow("1/s typed since")
            << "1000" << TimerMode::Overflow << "count 1" << 1 << 256 << TimerMode::Overflow;
        QTest::newRow("a row taken that the search does not choose")
            << "1000" << TimerMode::Overflow << "take Timer1 64" << 1 << 64 << TimerMode::Overflow;
    }

    void opensOnTheRowAPressShows() {
        QFETCH(QString, count);
        QFETCH(TimerMode, pressedMode);
        QFETCH(QString, then);
        QFETCH(int, timer);
        QFETCH(int, prescaler);
        QFETCH(TimerMode, mode);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(count);
        window.chooseMode(pressedMode);
        window.press();
        if (then == u"Timer1") {
            window.chooseTimer(1);
        } else if (then == u"compare") {
            window.chooseMode(TimerMode::Compare);
        } else if (then == u"count 1") {
            window.setCount(QStringLiteral("1"));
        } else if (then == u"take Timer1 64") {
            frmTimerListe* list = window.openListByShortcut();
            QVERIFY(list != nullptr);
            const TimerListPage page(list);
            const int row = page.rowOf(1, 64);
            QCOMPARE(page.rows()[row][kColumnBewertung], QStringLiteral("möglich"));
            page.doubleClickRow(row);
            QTRY_COMPARE(window.list(), nullptr);
        }
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        QCOMPARE(markedRow(page.grid()), page.rowOf(timer, prescaler, mode));
        QVERIFY(page.takeButton()->isEnabled());
    }

    // The row Enter takes stays marked while the focus is on the buttons,
    // and "Übernehmen" takes it; the table, entered again, makes it current.
    void markedRowOutlivesTheFocus() {
        PressedWindow pressed;
        TimerPage& window = pressed.window;
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        QTRY_VERIFY(page.grid()->hasFocus());
        const int row = page.rowOf(1, 8);
        page.goToRow(row);
        QCOMPARE(markedRow(page.grid()), row);
        QTest::keyClick(page.grid(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("buttUebernehmen"));
        QVERIFY(!page.grid()->currentIndex().isValid());
        QCOMPARE(markedRow(page.grid()), row);
        QVERIFY(page.takeButton()->isEnabled());
        QTest::keyClick(page.takeButton(), Qt::Key_Backtab);
        QTRY_COMPARE(page.grid()->currentRow(), row);
        QTest::keyClick(page.grid(), Qt::Key_Tab);
        QTest::keyClick(page.takeButton(), Qt::Key_Space);
        QTRY_COMPARE(window.list(), nullptr);
        QVERIFY(window.timerOption(1)->isChecked());
        QCOMPARE(window.results().at(0), QStringLiteral("8"));
    }

    // What a screen reader is told when the table takes the focus, on
    // opening and by Tab: the table, then the marked row.
    void enteringTheTableReadsTheMarkedRow() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        PressedWindow pressed;
        AccessibilityEvents events;
        frmTimerListe* list = pressed.window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        const int chosen = page.rowOf(0, 64);
        QTRY_COMPARE(page.grid()->currentRow(), chosen);
        // The list's own, after the timer window's as it goes inactive.
        QCOMPARE(events.focusEvents().filter(QStringLiteral("gridEinstellungen")),
                 (QStringList{QStringLiteral("gridEinstellungen"),
                              QStringLiteral("gridEinstellungen row %1").arg(chosen)}));
        const int row = page.rowOf(1, 8);
        page.goToRow(row);
        QTest::keyClick(page.grid(), Qt::Key_Tab);
        QTest::keyClick(page.takeButton(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("buttSchliessen"));
        events.clear();
        QTest::keyClick(page.closeButton(), Qt::Key_Tab);
        QTRY_COMPARE(page.grid()->currentRow(), row);
        QCOMPARE(events.focusEvents(),
                 (QStringList{QStringLiteral("gridEinstellungen"),
                              QStringLiteral("gridEinstellungen row %1").arg(row)}));
    }

    // Escape closes the list and changes nothing; a row that does not fit
    // cannot be taken.
    void onlyFittingRowsAreTaken() {
        PressedWindow pressed;
        TimerPage& window = pressed.window;
        const QStringList before = window.results();
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        const int tooMany = page.rowOf(0, 8);  // 2000 ticks
        page.goToRow(tooMany);
        QCOMPARE(markedRow(page.grid()), tooMany);
        QVERIFY(!page.takeButton()->isEnabled());
        page.pressKey(Qt::Key_Return);
        page.doubleClickRow(tooMany);
        QVERIFY(window.list() != nullptr);
        page.goToRow(page.rowOf(0, 256));
        QVERIFY(page.takeButton()->isEnabled());
        page.pressKey(Qt::Key_Escape);
        QTRY_COMPARE(window.list(), nullptr);
        QCOMPARE(window.results(), before);
        QVERIFY(window.timerOption(0)->isChecked());
    }
};

// On Qt's offscreen platform the test makes its screen: 1600 × 1000 pixels,
// which at 200 % leave 800 × 500 logical pixels. Elsewhere (Windows under
// Wine) it takes the screen it is given.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    useOffscreenScreen(folder, 1600, 1000);
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestFrmTimerListe test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmTimerListe.moc"

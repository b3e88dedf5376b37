// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The baud table of the timer window: its ways in, its rows as the core gives
// them for the crystal typed, the marks of the rates that do not work, a rate
// taken as the program's, the refusals of a crystal, and the line below the
// results that says when the program's rate does not work. What the rows say
// is tested with the core.

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "context_menu.h"
#include "core/baud_messages.h"
#include "core/baud_rate.h"
#include "core/baud_rate_table.h"
#include "core/calc_error.h"
#include "core/messages.h"
#include "core/timer_messages.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_program.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "file_bytes.h"
#include "focus_chain.h"
#include "focus_outline.h"
#include "placement.h"
#include "text_fit.h"
#include "timer_page.h"
#include "ui/application.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

// The core's rows for the crystal typed as `quarz`.
std::vector<BaudRateRow> coreRows(const QString& quarz) {
    const auto crystal = ReadBaudCrystal(toStd(quarz));
    return StandardBaudRateRows(std::get<BaudCrystal>(crystal).crystalHz);
}

QList<QStringList> rowTexts(const std::vector<BaudRateRow>& rows) {
    QList<QStringList> all;
    for (const BaudRateRow& row : rows) {
        QStringList texts;
        for (const std::string& text : row.texts) {
            texts.append(fromStd(text));
        }
        all.append(texts);
    }
    return all;
}

// The relative luminance of a colour, and the contrast of two, as the web's
// accessibility guidelines define them.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the row of `baud` in the open table the way named: "Enter",
// "double click" or "Übernehmen".
void takeRate(const BaudTablePage& page, int baud, const QString& way) {
    const int row = page.rowOf(baud);
    QVERIFY(row >= 0);
    if (way == u"Enter") {
        page.goToRow(row);
        QCOMPARE(page.marked(), row);
        page.pressKey(Qt::Key_Return);
    } else if (way == u"double click") {
        page.doubleClickRow(row);
    } else {
        page.clickRow(row);
        QCOMPARE(page.marked(), row);
        QTest::mouseClick(page.takeButton(), Qt::LeftButton);
    }
}

// The program of a 16 MHz, 1000/s press with Timer0, at `baud`.
TimerSetup pressedSetup(std::int32_t baud) {
    return TimerSetup{.timerNumber = 0,
                      .prescaler = 64,
                      .crystalHz = 16000000,
                      .preload = 6,
                      .beeper = false,
                      .mode = TimerMode::Overflow,
                      .compareValue = 0,
                      .baud = baud};
}

QString baudRow(const QString& program) {
    for (const QString& line : program.split(u'\n')) {
        if (line.startsWith(QStringLiteral("$baud"))) {
            return line;
        }
    }
    return {};
}

}  // namespace

class TestFrmBaudraten : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { useGermanTranslations(); }

    // A sighted keyboard user sees where the focus is: the table's current
    // cell and each button (focusNotSeen).
    void focusIsSeen_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("rates") << "gridBaudraten";
        QTest::newRow("Übernehmen") << "buttUebernehmen";
        QTest::newRow("Schließen") << "buttSchliessen";
    }
    void focusIsSeen() {
        QFETCH(QString, control);
        MessageRecorder recorder;
        ShownTimer window;
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const QString notSeen = focusNotSeen(BaudTablePage(table).control<QWidget>(control));
        QVERIFY2(notSeen.isEmpty(), qPrintable(notSeen));
    }

    // The table is made when the user opens it, not with the window, and
    // goes when it closes. Ctrl+B opens it from every control, over the
    // window, modal for it alone, with the table's focus; nothing is typed.
    void ctrlBOpensFromEveryControl_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name :
             {"ComboQuarz", "txtIntAnzahl", "Timerwahl_0", "Betriebsart_0", "buttGeneriereCode",
              "code", "CheckPiepser", "buttWeitereWerkzeuge"}) {
            QTest::newRow(name) << name;
        }
    }

    void ctrlBOpensFromEveryControl() {
        QFETCH(QString, focus);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QString program = window.code()->toPlainText();
        QCOMPARE(window.baudTable(), nullptr);
        window.control<QWidget>(focus)->setFocus();
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QCOMPARE(table->windowModality(), Qt::WindowModal);
        QCOMPARE(table->parentWidget(), window.window());
        QVERIFY(BaudTablePage(table).grid()->hasFocus());
        QCOMPARE(window.count()->text(), QStringLiteral("1000"));
        QCOMPARE(window.crystal()->currentText(), QStringLiteral("16"));
        QCOMPARE(window.code()->toPlainText(), program);
        BaudTablePage(table).pressKey(Qt::Key_Escape);
        QTRY_COMPARE(window.baudTable(), nullptr);
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // The other ways in: the menu of a right click on the crystal's caption,
    // the button "Weitere Werkzeuge", and the menus of Shift+F10 and of the
    // Menu key in a text field, below Qt's own entries. The caption's
    // tooltip names the shortcut.
    void menusOpenTheTable_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("right click on the caption") << "right click";
        QTest::newRow("Weitere Werkzeuge") << "button";
        QTest::newRow("Shift+F10 in the count field") << "Shift+F10";
        QTest::newRow("Menu key in the count field") << "Menu key";
    }

    void menusOpenTheTable() {
        QFETCH(QString, way);
        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(makeActive(window.window()));
        const QString entry = TimerPage::baudEntryText();
        if (way == u"right click") {
            QVERIFY(window.openBaudTableFromMenu() != nullptr);
            QVERIFY(hoverToolTip(window.control<QLabel>(QStringLiteral("Label1")))
                        .endsWith(QStringLiteral("(Rechtsklick oder Strg+B)")));
        } else if (way == u"button") {
            QVERIFY(buttonMenu(window.toolsButton()).contains(entry));
            QVERIFY(chooseFromButtonMenu(window.toolsButton(), entry));
            QVERIFY(window.baudTable() != nullptr);
        } else {
            QWidget* field = window.count();
            const OpenedMenu menu = way == u"Shift+F10" ? shiftF10Menu(field) : menuKeyMenu(field);
            QCOMPARE(menu.name, QStringLiteral("contextEntryFieldMenu"));
            QCOMPARE(menu.entries.last(), entry);
        }
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // The rows are the core's for the crystal as typed, read as a press
    // reads it, "." for ","; the field keeps what was typed. Rates
    // are figures to the right, the verdicts words to the left.
    void tableIsTheCoresForTheTypedCrystal_data() {
        QTest::addColumn<QString>("crystal");
        for (const char* crystal : {"1", "16", "3,6864", "7.3728", "14,746"}) {
            QTest::newRow(crystal) << crystal;
        }
    }

    void tableIsTheCoresForTheTypedCrystal() {
        QFETCH(QString, crystal);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        const BaudTablePage page(table);
        QStringList headers;
        for (const std::string_view header : kBaudRateColumns) {
            headers.append(fromStd(std::string(header)));
        }
        QCOMPARE(page.headers(), headers);
        QCOMPARE(page.rows(), rowTexts(coreRows(crystal)));
        const auto read = std::get<BaudCrystal>(ReadBaudCrystal(toStd(crystal)));
        QCOMPARE(page.control<QLabel>(QStringLiteral("LabelQuarz"))->text(),
                 fromStd(BaudTableCaption(read.crystalMHz, read.crystalHz)));
        QCOMPARE(window.crystal()->currentText(), crystal);
        for (int c = 0; c < page.grid()->columnCount(); ++c) {
            const bool words = c == kBaudColumnBewertung || c == kBaudColumnBewertungU2x;
            const auto alignment = Qt::Alignment(page.grid()->item(0, c)->textAlignment());
            QCOMPARE(alignment.testFlag(Qt::AlignRight), !words);
        }
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // A rate that does not work at a speed has that speed's cells filled in
    // light red, with dark text that keeps its contrast, and its verdict
    // says so in words; a rate that works has neither. The rate itself
    // follows normal speed, the one `$baud` sets. At 1 MHz 9600 Baud fails
    // at normal speed and works with U2X; at 3,6864 MHz every rate up to
    // 230400 works at both.
    void ratesOutsideTheLimitAreMarked_data() {
        QTest::addColumn<QString>("crystal");
        QTest::newRow("1 MHz") << "1";
        QTest::newRow("3,6864 MHz") << "3,6864";
        QTest::newRow("16 MHz") << "16";
    }

    void ratesOutsideTheLimitAreMarked() {
        QFETCH(QString, crystal);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        const BaudTablePage page(table);
        const std::vector<BaudRateRow> rows = coreRows(crystal);
        int failing = 0;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const BaudRateRow& row = rows[static_cast<std::size_t>(r)];
            const bool normalWorks = Works(row.check.normal);
            const bool u2xWorks = Works(row.check.u2x);
            failing += normalWorks ? 0 : 1;
            for (int c = 0; c < page.grid()->columnCount(); ++c) {
                const bool works =
                    c >= static_cast<int>(kBaudColumnUbrrU2x) ? u2xWorks : normalWorks;
                QVERIFY2(page.isRed(r, c) == !works,
                         qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(c)));
                if (!works) {
                    const QTableWidgetItem* cell = page.grid()->item(r, c);
                    QVERIFY(contrast(cell->foreground().color(), cell->background().color()) >=
                            7.0);
                }
            }
            QCOMPARE(page.rows()[r][kBaudColumnBewertung] == u"passt", normalWorks);
            QCOMPARE(page.rows()[r][kBaudColumnBewertungU2x] == u"passt", u2xWorks);
        }
        if (crystal == u"1") {
            const int r9600 = page.rowOf(9600);
            QVERIFY(page.isRed(r9600, kBaudColumnRate));
            QVERIFY(page.isRed(r9600, kBaudColumnAbweichung));
            QVERIFY(!page.isRed(r9600, kBaudColumnAbweichungU2x));
            QVERIFY(failing > 0);
        } else if (crystal == u"3,6864") {
            for (int r = 0; r <= page.rowOf(230400); ++r) {
                QVERIFY(!page.isRed(r, kBaudColumnRate));
                QVERIFY(!page.isRed(r, kBaudColumnAbweichungU2x));
            }
        } else {
            // 16 MHz: 115200 Baud is 3,5 % off at normal speed.
            QVERIFY(page.isRed(page.rowOf(115200), kBaudColumnRate));
            QVERIFY(!page.isRed(page.rowOf(9600), kBaudColumnRate));
        }
    }

    // The program's rate is drawn in bold and marked when the table opens,
    // whatever the crystal: 9600 in a new window, a rate taken since in this
    // one. Only that row is bold.
    void programRateIsMarked() {
        MessageRecorder recorder;
        ShownTimer window;
        for (const int expected : {9600, 57600, 1200}) {
            frmBaudraten* table = window.openBaudTableByShortcut();
            QVERIFY(table != nullptr);
            const BaudTablePage page(table);
            const int row = page.rowOf(expected);
            QCOMPARE(page.marked(), row);
            for (int r = 0; r < page.grid()->rowCount(); ++r) {
                QCOMPARE(page.isBold(r), r == row);
            }
            // The next rate to be the program's.
            takeRate(page, expected == 9600 ? 57600 : 1200, QStringLiteral("Enter"));
            QTRY_COMPARE(window.baudTable(), nullptr);
            window.setCrystal(QStringLiteral("1"));
        }
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // A rate taken is the program's: the listing's `$baud` row reads it and
    // the rest of the program stays; a save writes it; the next press, and a
    // setting taken from the list of all settings, keep it; a new window
    // starts at 9600 again.
    void takenRateIsTheProgramsUntilTheWindowCloses_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Übernehmen") << "Übernehmen";
    }

    void takenRateIsTheProgramsUntilTheWindowCloses() {
        QFETCH(QString, way);
        QTemporaryDir folder;
        MessageRecorder recorder;
        {
            ShownTimer window;
            window.setCount(QStringLiteral("1000"));
            window.press();
            QCOMPARE(window.code()->toPlainText(), shownProgram(pressedSetup(9600)));
            const QStringList results = window.results();
            frmBaudraten* table = window.openBaudTableByShortcut();
            QVERIFY(table != nullptr);
            takeRate(BaudTablePage(table), 19200, way);
            QTRY_COMPARE(window.baudTable(), nullptr);

            QCOMPARE(baudRow(window.code()->toPlainText()), QStringLiteral("$baud = 19200"));
            QCOMPARE(window.code()->toPlainText(), shownProgram(pressedSetup(19200)));
            QCOMPARE(window.results(), results);

            const QString path = folder.filePath(QStringLiteral("programm.bas"));
            SaveDialogAnswerer answerer(path);
            window.save();
            QCOMPARE(readBytes(path), savedBytes(makecode(pressedSetup(19200))));

            window.chooseTimer(1);
            window.press();
            const TimerPressResult press = RunTimerPress(
                {.quarz = "16", .intAnzahl = "1000", .timerNumber = 1, .baud = 19200});
            QVERIFY(press.setting() != nullptr);
            QCOMPARE(window.code()->toPlainText(),
                     fromStd(press.setting()->program.text).replace("\r\n", "\n"));
            QCOMPARE(baudRow(window.code()->toPlainText()), QStringLiteral("$baud = 19200"));

            frmTimerListe* list = window.openListByShortcut();
            QVERIFY(list != nullptr);
            const TimerListPage listPage(list);
            listPage.doubleClickRow(listPage.rowOf(1, 8));
            QTRY_COMPARE(window.list(), nullptr);
            QCOMPARE(baudRow(window.code()->toPlainText()), QStringLiteral("$baud = 19200"));
        }
        ShownTimer fresh;
        fresh.setCount(QStringLiteral("1000"));
        fresh.press();
        QCOMPARE(fresh.code()->toPlainText(), shownProgram(pressedSetup(9600)));
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // A rate taken before any program is the first program's; Escape and
    // "Schließen" change nothing, the arrow keys moved or not.
    void closingChangesNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Schließen") << "Schließen";
    }

    void closingChangesNothing() {
        QFETCH(QString, way);
        MessageRecorder recorder;
        ShownTimer window;
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        takeRate(BaudTablePage(table), 38400, QStringLiteral("Enter"));
        QTRY_COMPARE(window.baudTable(), nullptr);
        QVERIFY(window.code()->toPlainText().isEmpty());
        window.setCount(QStringLiteral("1000"));
        window.press();
        QCOMPARE(window.code()->toPlainText(), shownProgram(pressedSetup(38400)));

        table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        const BaudTablePage page(table);
        page.goToRow(page.rowOf(1200));
        if (way == u"Escape") {
            page.pressKey(Qt::Key_Escape);
        } else {
            QTest::mouseClick(page.closeButton(), Qt::LeftButton);
        }
        QTRY_COMPARE(window.baudTable(), nullptr);
        QCOMPARE(window.code()->toPlainText(), shownProgram(pressedSetup(38400)));
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // A crystal the table cannot be of is refused as a press refuses it:
    // the same message box, no table, and the focus back in the crystal
    // field with its text selected.
    void refusedCrystal_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("message");
        QTest::newRow("below zero") << "-1" << shownText(NegativeCrystalMessage());
        QTest::newRow("0 Hz") << "0,0000001" << shownText(CrystalRoundsToZeroHzMessage());
        QTest::newRow("no number") << "abc" << shownText(ErrorMessage(CalcErrorKind::TypeMismatch));
        QTest::newRow("empty") << "" << shownText(ErrorMessage(CalcErrorKind::TypeMismatch));
        QTest::newRow("0 MHz") << "0" << shownText(ErrorMessage(CalcErrorKind::DivisionByZero));
        QTest::newRow("too large") << "3000" << shownText(ErrorMessage(CalcErrorKind::Overflow));
    }

    void refusedCrystal() {
        QFETCH(QString, crystal);
        QFETCH(QString, message);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        window.count()->setFocus();
        QCOMPARE(window.openBaudTableByShortcut(), nullptr);
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(focusedControl(), QStringLiteral("ComboQuarz"));
        QCOMPARE(focusedSelection(), crystal);
        QCOMPARE(window.crystal()->currentText(), crystal);
    }

    // The line below the results says when the program's rate does not work
    // with the crystal of the setting shown, in the core's words, and is
    // hidden when it works or nothing is shown. A screen reader reads it by
    // its name and description. It follows a rate taken, for the same
    // setting.
    void baudLineTellsTheTruth_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<int>("taken");  // a rate taken after the press, or 0
        QTest::addColumn<bool>("line");
        QTest::newRow("1 MHz, 9600") << "1" << 0 << true;
        QTest::newRow("8 MHz, 9600") << "8" << 0 << false;
        QTest::newRow("16 MHz, 115200 taken") << "16" << 115200 << true;
        QTest::newRow("1 MHz, 4800 taken") << "1" << 4800 << false;
        QTest::newRow("3,6864 MHz, 230400 taken") << "3,6864" << 230400 << false;
    }

    void baudLineTellsTheTruth() {
        QFETCH(QString, crystal);
        QFETCH(int, taken);
        QFETCH(bool, line);
        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(!window.baudLine()->isVisible());
        window.setCrystal(crystal);
        window.setCount(QStringLiteral("100"));
        window.press();
        if (taken != 0) {
            frmBaudraten* table = window.openBaudTableByShortcut();
            QVERIFY(table != nullptr);
            takeRate(BaudTablePage(table), taken, QStringLiteral("Übernehmen"));
            QTRY_COMPARE(window.baudTable(), nullptr);
        }
        QCOMPARE(recorder.texts(), QStringList{});
        const TimerPressResult press = RunTimerPress(
            {.quarz = toStd(crystal), .intAnzahl = "100", .baud = taken != 0 ? taken : 9600});
        QVERIFY(press.setting() != nullptr);
        const QString note = shownText(press.setting()->baudNote);
        QCOMPARE(note.isEmpty(), !line);
        QLabel* baudLine = window.baudLine();
        QCOMPARE(baudLine->isVisible(), line);
        QCOMPARE(baudLine->text(), note);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(baudLine);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Hinweis zur Baudrate"));
        if (line) {
            QCOMPARE(spoken->text(QAccessible::Description), note);
            QVERIFY(baudLine->wordWrap());
        }
        // The same program rows as before but `$baud`: the line is in the
        // window only.
        QCOMPARE(baudRow(window.code()->toPlainText()),
                 QStringLiteral("$baud = %1").arg(taken != 0 ? taken : 9600));
    }

    // The example of the issue, word for word, and beside it the chip's
    // line; neither covers the other or another control, and no text is cut,
    // not even the longest line of a crystal typed at length that no
    // standard rate suits.
    void baudLineIsWholeBesideTheChipLine_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("expected");  // the line's text, or empty to take the core's
        QTest::newRow("1 MHz") << "1"
                               << "1000"
                               << "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so "
                                  "nicht zuverlässig. 4800 Baud: +0,16 %.";
        QTest::newRow("a crystal of many digits") << "1,01234567"
                                                  << "1000" << QString();
        QTest::newRow("no standard rate works") << "0,032768"
                                                << "1" << QString();
    }

    void baudLineIsWholeBesideTheChipLine() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(QString, expected);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.chooseTimer(1);
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});
        QVERIFY(window.baudLine()->isVisible());
        if (!expected.isEmpty()) {
            QCOMPARE(window.baudLine()->text(), expected);
        }
        QCOMPARE(controlsUnder(window.baudLine()), QStringList{});
        QVERIFY(window.window()->rect().contains(window.baudLine()->geometry()));
        QCOMPARE(clippedCaptions(window.window()), QStringList{});
    }

    // The table opens inside the free area of the screen, every row and
    // column in view where it fits; it can be made smaller and larger.
    void opensWithinTheScreen() {
        MessageRecorder recorder;
        ShownTimer window;
        frmBaudraten* table = window.openBaudTableByShortcut();
        QVERIFY(table != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const BaudTablePage page(table);
        QTableWidget* grid = page.grid();
        const QRect area = table->screen()->availableGeometry();
        QVERIFY(area.contains(table->frameGeometry()));
        const bool across = grid->horizontalScrollBar()->maximum() > 0;
        const bool down = grid->verticalScrollBar()->maximum() > 0;
        const QStringList clipped = clippedCaptions(table);
        if (!across && !down) {
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
        } else {
            QCOMPARE(clipped, QStringList{QStringLiteral("gridBaudraten (scrolls)")});
        }
        const QRect marked = grid->visualRect(grid->model()->index(page.marked(), 0));
        QVERIFY(grid->viewport()->rect().intersects(marked));
        QVERIFY(table->minimumWidth() < table->width() && table->minimumHeight() < table->height());
        QVERIFY(table->maximumWidth() > table->width() && table->maximumHeight() > table->height());
        const QSize opened = table->size();
        table->resize(opened * 2 / 3);
        QTRY_COMPARE(table->size(), opened * 2 / 3);
        for (const QWidget* button : {page.takeButton(), page.closeButton()}) {
            QVERIFY2(
                table->rect().contains(QRect(button->mapTo(table, QPoint(0, 0)), button->size())),
                qPrintable(button->objectName()));
        }
        QCOMPARE(table->windowTitle(), QStringLiteral("Baudraten für diesen Quarz – Brisko"));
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
    TestFrmBaudraten test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmBaudraten.moc"

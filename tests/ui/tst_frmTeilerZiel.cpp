// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The divider window's dialog for a wanted voltage, driven as a user drives
// it: opened from the window, typed into, a pair chosen. The core's tests
// hold the pairs themselves; these hold the wiring.

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <QAccessible>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "accessibility.h"
#include "context_menu.h"
#include "core/divider_design_press.h"
#include "core/divider_messages.h"
#include "core/divider_press.h"
#include "core/messages.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "divider_page.h"
#include "focus_chain.h"
#include "focus_outline.h"
#include "text_fit.h"
#include "ui/application.h"
#include "ui/marked_row.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

// The divider window with R1 to R6 and the voltage typed, and its dialog
// open.
struct Fixture {
    MessageRecorder recorder;
    ShownDivider divider;
    DividerDesignPage dialog{nullptr};

    explicit Fixture(const QString& u = QStringLiteral("12")) {
        divider.enter({"1", "2", "3", "4", "5", "6"}, u);
        dialog = divider.openTeilerZielByKey();
        if (dialog.window() == nullptr) {
            qFatal("the dialog for a wanted voltage did not open");
        }
    }
};

// What the dialog shows for `input`: the table's rows, and the text below it.
struct Shown {
    QList<QStringList> rows;
    QString message;
};

Shown coreAnswer(const DividerDesignInput& input) {
    const DividerDesignResult result = RunDividerDesign(input);
    if (const auto* zeilen = std::get_if<std::vector<DividerDesignRow>>(&result)) {
        return {shownPairs(*zeilen), QString()};
    }
    if (const auto* meldung = std::get_if<DividerDesignMessage>(&result)) {
        return {{}, shownText(meldung->text)};
    }
    return {{}, shownText(ErrorMessage(std::get<CalcErrorKind>(result)))};
}

// The pairs that the core finds for 5 V to 3,3 V in E24.
std::vector<DividerDesignRow> pairsFor5To3v3() {
    const DividerDesignResult result = RunDividerDesign({"5", "3,3"});
    return std::get<std::vector<DividerDesignRow>>(result);
}

}  // namespace

class TestFrmTeilerZiel : public QObject {
    Q_OBJECT

  private slots:
    // As the program does before a tool window opens: Qt's German texts.
    void initTestCase() { useGermanTranslations(); }

    // A sighted keyboard user sees where the focus is: the table's current
    // cell and each button, when Tab brings the focus there, change at a
    // contrast of 3 : 1 or more along at least a line around them.
    void focusIsSeen_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("pairs") << "GridPaare";
        QTest::newRow("Übernehmen") << "buttUebernehmen";
        QTest::newRow("Schließen") << "buttSchliessen";
    }
    void focusIsSeen() {
        QFETCH(QString, control);
        Fixture f;
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QVERIFY(!f.dialog.rows().isEmpty());
        const QString notSeen = focusNotSeen(f.dialog.control<QWidget>(control));
        QVERIFY2(notSeen.isEmpty(), qPrintable(notSeen));
    }

    // Both ways in open the dialog over the window, with the window's
    // voltage, the focus in the wanted voltage and nothing typed into the
    // window.
    void opens_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F3 in a field") << true;
        QTest::newRow("right click on a result") << false;
    }
    void opens() {
        QFETCH(bool, byKey);
        ShownDivider divider;
        divider.enter({"1000", "0", "0", "0", "0", "0"}, QStringLiteral("4.5"));
        if (!byKey) {
            QCOMPARE(rightClickMenu(divider.resultLabels().at(2)),
                     QStringList{DividerPage::teilerZielEntry()});
        }
        const DividerDesignPage dialog =
            byKey ? divider.openTeilerZielByKey() : divider.openTeilerZielFromMenu();
        QVERIFY(dialog.window() != nullptr);
        QCOMPARE(dialog.window()->windowTitle(),
                 QStringLiteral("Widerstände für eine Wunschspannung"));
        QCOMPARE(dialog.window()->windowModality(), Qt::WindowModal);
        QVERIFY(QTest::qWaitForWindowActive(dialog.window()));
        QCOMPARE(focusedControl(), QStringLiteral("txtUZiel"));
        QCOMPARE(dialog.inputVoltage()->text(), QStringLiteral("4.5"));
        QCOMPARE(dialog.seriesName(), QStringLiteral("E24"));
        QCOMPARE(dialog.smallestTotal()->text(), QStringLiteral("1000"));
        QCOMPARE(dialog.largestTotal()->text(), QStringLiteral("100000"));
        QCOMPARE(dialog.message()->text(), shownText(WantedVoltageMissingHint()));
        QCOMPARE(dialog.pairs()->rowCount(), 0);
        QCOMPARE(divider.resistorTexts(), (QStringList{"1000", "0", "0", "0", "0", "0"}));
    }

    // The captions of the results name the way in.
    void toolTipNamesTheWayIn() {
        ShownDivider divider;
        QCOMPARE(hoverToolTip(divider.control<QLabel>("Label3")),
                 QStringLiteral(
                     "Zwei Widerstände für eine gewünschte Spannung suchen (Rechtsklick oder F3)"));
    }

    // Each key and each change of a field recomputes; the table shows what
    // the core answers for the fields at that moment.
    void eachChangeRecomputes_data() {
        QTest::addColumn<QString>("uEingang");
        QTest::addColumn<QString>("uZiel");
        QTest::addColumn<QString>("reihe");
        QTest::addColumn<QString>("gesamtMin");
        QTest::addColumn<QString>("gesamtMax");
        QTest::newRow("5 V to 3,3 V") << "5"
                                      << "3,3"
                                      << "E24"
                                      << "1000"
                                      << "100000";
        QTest::newRow("a decimal point, E96") << "12"
                                              << "3.3"
                                              << "E96"
                                              << "1000"
                                              << "100000";
        QTest::newRow("E6 between 10 and 1000 Ohm") << "-12"
                                                    << "-5"
                                                    << "E6"
                                                    << "10"
                                                    << "1000";
    }
    void eachChangeRecomputes() {
        QFETCH(QString, uEingang);
        QFETCH(QString, uZiel);
        QFETCH(QString, reihe);
        QFETCH(QString, gesamtMin);
        QFETCH(QString, gesamtMax);
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.chooseSeries(reihe);
        QCOMPARE(dialog.seriesName(), reihe);
        typeInto(dialog.smallestTotal(), gesamtMin);
        typeInto(dialog.largestTotal(), gesamtMax);
        typeInto(dialog.inputVoltage(), uEingang);
        dialog.wantedVoltage()->clear();
        for (qsizetype typed = 1; typed <= uZiel.size(); ++typed) {
            typeKeys(dialog.wantedVoltage(), uZiel.mid(typed - 1, 1));
            const Shown expected = coreAnswer({toStd(uEingang), toStd(uZiel.left(typed)),
                                               toStd(reihe), toStd(gesamtMin), toStd(gesamtMax)});
            QCOMPARE(dialog.rows(), expected.rows);
            QCOMPARE(dialog.message()->text(), expected.message);
        }
        QCOMPARE(dialog.rows().size(), 10);
        QCOMPARE(markedRow(dialog.pairs()), 0);
        QVERIFY(dialog.chooseButton()->isEnabled());
        QCOMPARE(f.recorder.texts(), QStringList{});
    }

    // The first row for 5 V to 3,3 V is the core's first pair, in the
    // columns' order.
    void firstRowIsTheCoresBest() {
        Fixture f;
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        const DividerDesignRow best = pairsFor5To3v3().front();
        QCOMPARE(f.dialog.rows().value(0),
                 (QStringList{fromStd(best.rOben), fromStd(best.rUnten), fromStd(best.uAus),
                              fromStd(best.abweichungMv), fromStd(best.abweichungProzent),
                              fromStd(best.strom)}));
    }

    // Enter in a field takes the marked pair: it is drawn marked, in the
    // colour of a selection with the focus, while the focus is in the field.
    void markedPairShowsFromAField() {
        Fixture f;
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        f.dialog.wantedVoltage()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(f.dialog.window()));
        QTableWidget* table = f.dialog.pairs();
        const QRect best = table->visualRect(table->model()->index(0, 0));
        const QImage cells = table->viewport()->grab().toImage();
        const qreal ratio = cells.devicePixelRatio();
        const QPoint blank(qRound((best.left() + 3) * ratio), qRound(best.center().y() * ratio));
        QCOMPARE(cells.pixelColor(blank),
                 table->palette().color(QPalette::Active, QPalette::Highlight));
    }

    // A refusal or an error is a text below the empty table, not a message
    // box; the next good value brings the pairs back.
    void refusalShowsItsText_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("wanted above the input voltage")
            << QStringList{"txtUZiel"} << QStringList{"6"}
            << shownText(WantedVoltageOutsideMessage());
        QTest::newRow("range reversed") << QStringList{"txtGesamtMin"} << QStringList{"200000"}
                                        << shownText(RangeReversedMessage());
        QTest::newRow("no pair in the range")
            << QStringList{"txtGesamtMin", "txtGesamtMax"} << QStringList{"20,5", "20,9"}
            << shownText(NoPairInRangeMessage(ESeries::E24, 20.5, 20.9));
        QTest::newRow("no number") << QStringList{"txtUEingang"} << QStringList{"5 V"}
                                   << shownText(ErrorMessage(CalcErrorKind::TypeMismatch));
        QTest::newRow("wanted voltage empty")
            << QStringList{"txtUZiel"} << QStringList{""} << shownText(WantedVoltageMissingHint());
    }
    void refusalShowsItsText() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, typed);
        QFETCH(QString, text);
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QCOMPARE(dialog.rows().size(), 10);

        QStringList before;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            auto* field = dialog.control<QLineEdit>(fields[i]);
            before.append(field->text());
            typeInto(field, typed[i]);
        }
        QCOMPARE(dialog.message()->text(), text);
        QCOMPARE(dialog.pairs()->rowCount(), 0);
        QVERIFY(!dialog.chooseButton()->isEnabled());
        QCOMPARE(f.recorder.texts(), QStringList{});

        for (qsizetype i = 0; i < fields.size(); ++i) {
            typeInto(dialog.control<QLineEdit>(fields[i]), before[i]);
        }
        QCOMPARE(dialog.rows(), shownPairs(pairsFor5To3v3()));
        QVERIFY(dialog.message()->text().isEmpty());
        QVERIFY(dialog.chooseButton()->isEnabled());
    }

    // Each way of choosing the third pair writes it into R1 and R2 in the
    // window's number form, clears R3 to R6, writes the dialog's voltage and
    // presses "Berechne": the window shows what the divider's press shows.
    void choosingAPairFillsTheWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter on the row") << "Enter";
        QTest::newRow("Übernehmen") << "button";
    }
    void choosingAPairFillsTheWindow() {
        QFETCH(QString, way);
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QTableWidget* table = dialog.pairs();
        const QPoint third = table->visualRect(table->model()->index(2, 0)).center();
        QSignalSpy pressed(f.divider.calculateButton(), &QPushButton::clicked);
        if (way == u"double click") {
            doubleClick(table->viewport(), third);
        } else if (way == u"Enter") {
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third);
            QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
        }

        QTRY_VERIFY(f.divider.teilerZiel().window() == nullptr);
        QCOMPARE(pressed.size(), 1);
        const DividerPressInput felder = DividerDesignFields(pairsFor5To3v3().at(2).paar, "5");
        QCOMPARE(f.divider.resistorTexts(),
                 (QStringList{fromStd(felder.r[0]), fromStd(felder.r[1]), "0", "0", "0", "0"}));
        QCOMPARE(f.divider.voltage()->text(), QStringLiteral("5"));
        QCOMPARE(f.divider.results(), pressResults(felder));
        QCOMPARE(f.recorder.texts(), QStringList{});
    }

    // The best pair for 5 V to 3,3 V, as the window then shows it.
    void bestPairInTheWindow() {
        Fixture f;
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QTest::keyClick(f.dialog.wantedVoltage(), Qt::Key_Return);
        QTRY_VERIFY(f.divider.teilerZiel().window() == nullptr);
        QCOMPARE(f.divider.resistorTexts(), (QStringList{"4700", "9100", "0", "0", "0", "0"}));
        QCOMPARE(f.divider.results(),
                 (QStringList{"13800", "0,362", "3,297", "0", "0", "0", "0", "0"}));
    }

    // Escape and "Schließen" close the dialog and leave the window as it was.
    void closingLeavesTheWindow_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Schließen") << false;
    }
    void closingLeavesTheWindow() {
        QFETCH(bool, escape);
        Fixture f;
        const QStringList results = f.divider.results();
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        if (escape) {
            QTest::keyClick(f.dialog.wantedVoltage(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(f.dialog.closeButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(f.divider.teilerZiel().window() == nullptr);
        QCOMPARE(f.divider.resistorTexts(), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(f.divider.voltage()->text(), QStringLiteral("12"));
        QCOMPARE(f.divider.results(), results);
    }

    // With pairs to choose from, as "Übernehmen" takes the focus only then.
    void focusOrder() {
        Fixture f;
        f.dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        f.dialog.wantedVoltage()->setFocus();
        QCOMPARE(walkFocusChain(f.dialog.window(), 8),
                 (QStringList{"txtUZiel", "SpinReihe", "txtGesamtMin", "txtGesamtMax", "GridPaare",
                              "buttUebernehmen", "buttSchliessen", "txtUEingang", "txtUZiel"}));
    }

    void fieldsAreAnnouncedByTheirCaptions_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("input voltage") << "Label1"
                                       << "txtUEingang";
        QTest::newRow("wanted voltage") << "Label2"
                                        << "txtUZiel";
        QTest::newRow("series") << "Label3"
                                << "SpinReihe";
        QTest::newRow("smallest total") << "Label4"
                                        << "txtGesamtMin";
        QTest::newRow("largest total") << "Label5"
                                       << "txtGesamtMax";
    }
    void fieldsAreAnnouncedByTheirCaptions() {
        QFETCH(QString, label);
        QFETCH(QString, field);
        Fixture f;
        const QString problem =
            announcementProblem(f.dialog.control<QLabel>(label), f.dialog.control<QWidget>(field));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void tableAndMessageAreAnnounced() {
        Fixture f;
        QCOMPARE(QAccessible::queryAccessibleInterface(f.dialog.pairs())->text(QAccessible::Name),
                 QStringLiteral("Die besten Widerstandspaare"));
        const QString problem = labelSpeakingProblem(f.dialog.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Typing into a field refills the table and marks its best pair, but
    // leaves the table without a current cell: Qt's table would tell a
    // screen reader that the focus moved to it (the issue this guards:
    // Orca read the pair of a value not typed yet). Enter in the field takes
    // the marked pair.
    void typingMarksWithoutACurrentCell() {
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        typeInto(dialog.inputVoltage(), QStringLiteral("5"));
        dialog.wantedVoltage()->setFocus();
        for (const QString& key : {QStringLiteral("2"), QStringLiteral(","), QStringLiteral("5"),
                                   QStringLiteral("9"), QStringLiteral("0")}) {
            typeKeys(dialog.wantedVoltage(), key);
            const bool refused = dialog.rows().isEmpty();
            QCOMPARE(markedRow(dialog.pairs()), refused ? -1 : 0);
            QVERIFY2(!dialog.pairs()->currentIndex().isValid(),
                     qPrintable(dialog.wantedVoltage()->text()));
            QCOMPARE(focusedControl(), QStringLiteral("txtUZiel"));
        }
        typeInto(dialog.wantedVoltage(), QStringLiteral("2,5"));
        QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Return);
        QTRY_VERIFY(f.divider.teilerZiel().window() == nullptr);
        const auto best = std::get<std::vector<DividerDesignRow>>(RunDividerDesign({"5", "2,5"}));
        const DividerPressInput felder = DividerDesignFields(best.front().paar, "5");
        QCOMPARE(f.divider.resistorTexts(),
                 (QStringList{fromStd(felder.r[0]), fromStd(felder.r[1]), "0", "0", "0", "0"}));
    }

    // The table takes the focus on the marked row, the best pair or the one
    // the user went to, and has no current cell once the focus leaves it.
    void enteringTheTableMakesTheMarkedRowCurrent() {
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QTableWidget* table = dialog.pairs();
        dialog.largestTotal()->setFocus();
        QTest::keyClick(dialog.largestTotal(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("GridPaare"));
        QTRY_COMPARE(table->currentRow(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(markedRow(table), 2);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("buttUebernehmen"));
        QVERIFY(!table->currentIndex().isValid());
        QCOMPARE(markedRow(table), 2);
        QTest::keyClick(dialog.chooseButton(), Qt::Key_Backtab);
        QTRY_COMPARE(table->currentRow(), 2);
        // A key at once, before the event loop ran, moves from the marked row.
        QTest::keyClick(table, Qt::Key_Tab);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(markedRow(table), 3);
    }

    // What a screen reader is told: no focus event for the table while the
    // user types, none for a control without the keyboard focus; on entering
    // the table, its focus and then the marked row.
    void focusEventsFollowTheKeyboardFocus() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        typeInto(dialog.inputVoltage(), QStringLiteral("5"));
        dialog.wantedVoltage()->setFocus();
        QTRY_VERIFY(dialog.wantedVoltage()->hasFocus());
        AccessibilityEvents events;
        typeKeys(dialog.wantedVoltage(), QStringLiteral("2,59"));
        typeKeys(dialog.wantedVoltage(), QStringLiteral("9"));  // above the input voltage
        typeInto(dialog.wantedVoltage(), QStringLiteral("3,3"));
        QCOMPARE(events.focusEvents(), QStringList{});

        dialog.largestTotal()->setFocus();
        events.clear();
        QTest::keyClick(dialog.largestTotal(), Qt::Key_Tab);
        QTRY_COMPARE(dialog.pairs()->currentRow(), 0);
        QCOMPARE(events.focusEvents(), (QStringList{"GridPaare", "GridPaare row 0"}));

        QTest::keyClick(dialog.pairs(), Qt::Key_Down);
        QTest::keyClick(dialog.pairs(), Qt::Key_Tab);
        events.clear();
        QTest::keyClick(dialog.chooseButton(), Qt::Key_Backtab);
        QTRY_COMPARE(dialog.pairs()->currentRow(), 1);
        QCOMPARE(events.focusEvents(), (QStringList{"GridPaare", "GridPaare row 1"}));
    }

    // A refusal, and the hint while the wanted voltage is empty, is the
    // accessible description of the dialog's controls: a screen reader reads
    // it for the control with the focus when it changes, and for each control
    // the focus comes to. Pairs in the table clear it.
    void refusalDescribesTheControls_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("wanted above the input voltage")
            << "txtUZiel"
            << "6" << shownText(WantedVoltageOutsideMessage());
        QTest::newRow("range reversed") << "txtGesamtMin"
                                        << "200000" << shownText(RangeReversedMessage());
        QTest::newRow("wanted voltage empty") << "txtUZiel"
                                              << "" << shownText(WantedVoltageMissingHint());
    }
    void refusalDescribesTheControls() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        const auto description = [&dialog](const QString& name) {
            return QAccessible::queryAccessibleInterface(dialog.control<QWidget>(name))
                ->text(QAccessible::Description);
        };
        QCOMPARE(description(QStringLiteral("txtUZiel")), shownText(WantedVoltageMissingHint()));
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        auto* typedInto = dialog.control<QLineEdit>(field);
        const QString before = typedInto->text();
        typeInto(typedInto, typed);
        QCOMPARE(dialog.message()->text(), text);
        for (const QString& name : {QStringLiteral("txtUEingang"), QStringLiteral("txtUZiel"),
                                    QStringLiteral("SpinReihe"), QStringLiteral("txtGesamtMin"),
                                    QStringLiteral("txtGesamtMax"), QStringLiteral("GridPaare")}) {
            QCOMPARE(description(name), text);
        }
        typeInto(typedInto, before);
        QCOMPARE(description(field), QString());
        QCOMPARE(description(QStringLiteral("GridPaare")), QString());
    }

    // The text below the table is a notification to a screen reader, read
    // by its text; it is hidden while it is empty.
    void messageIsANotification() {
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(dialog.message());
        QCOMPARE(reader->role(), QAccessible::Notification);
        QCOMPARE(reader->text(QAccessible::Name), shownText(WantedVoltageMissingHint()));
        QVERIFY(dialog.message()->isVisible());
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QVERIFY(!dialog.message()->isVisible());
        typeInto(dialog.wantedVoltage(), QStringLiteral("6"));
        QVERIFY(dialog.message()->isVisible());
        QCOMPARE(reader->text(QAccessible::Name), shownText(WantedVoltageOutsideMessage()));
    }

    // A refusal reaches a screen reader as the text below the table coming
    // to be shown, once for each new text, and as the new description of the
    // field with the focus.
    void refusalReachesTheFocusedField() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.enter(QStringLiteral("5"), QStringLiteral("3"));
        QTRY_VERIFY(dialog.wantedVoltage()->hasFocus());
        AccessibilityEvents events;
        // 33 V, then 333 V: above the input voltage.
        typeKeys(dialog.wantedVoltage(), QStringLiteral("3"));
        typeKeys(dialog.wantedVoltage(), QStringLiteral("3"));
        QStringList described;
        for (const AccessibilityEvents::Event& event :
             events.events(QAccessible::DescriptionChanged)) {
            if (event.focused) {
                described.append(event.control + QStringLiteral(": ") + event.text);
            }
        }
        QCOMPARE(described, QStringList{QStringLiteral("txtUZiel: ") +
                                        shownText(WantedVoltageOutsideMessage())});
        QStringList shown;
        for (const AccessibilityEvents::Event& event : events.events(QAccessible::ObjectShow)) {
            shown.append(event.control);
        }
        QCOMPARE(shown, QStringList{QStringLiteral("LabelMeldung")});
        // The same refusal after pairs is announced again.
        QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Backspace);
        QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Backspace);
        QVERIFY(!dialog.rows().isEmpty());
        events.clear();
        typeKeys(dialog.wantedVoltage(), QStringLiteral("3"));
        shown.clear();
        for (const AccessibilityEvents::Event& event : events.events(QAccessible::ObjectShow)) {
            shown.append(event.control);
        }
        QCOMPARE(shown, QStringList{QStringLiteral("LabelMeldung")});
    }

    // The series is a spin box of the series' names: a screen reader reads
    // the name as its text and its value, Up and Down step through the
    // series (Qt's combo box that cannot be typed into let a screen reader
    // hear neither), and a name typed whole is taken.
    void seriesIsReadAsItsName() {
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        QSpinBox* series = dialog.series();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(series);
        QCOMPARE(reader->role(), QAccessible::SpinBox);
        QVERIFY(reader->textInterface() != nullptr);
        const auto spoken = [reader] {
            QAccessibleTextInterface* text = reader->textInterface();
            return QStringList{text->text(0, text->characterCount()),
                               reader->text(QAccessible::Value)};
        };
        QCOMPARE(spoken(), (QStringList{"E24", "E24"}));
        series->setFocus();
        QTest::keyClick(series, Qt::Key_Up);
        QCOMPARE(spoken(), (QStringList{"E48", "E48"}));
        QTest::keyClick(series, Qt::Key_Down);
        QTest::keyClick(series, Qt::Key_Down);
        QCOMPARE(spoken(), (QStringList{"E12", "E12"}));
        for (int key = 0; key < 3; ++key) {
            QTest::keyClick(series, Qt::Key_Down);
        }
        QCOMPARE(dialog.seriesName(), QStringLiteral("E6"));
        dialog.chooseSeries(QStringLiteral("e96"));
        QCOMPARE(dialog.seriesName(), QStringLiteral("E96"));
        // A text that is no series' name does not come in.
        typeKeys(series, QStringLiteral("x"));
        QCOMPARE(dialog.seriesName(), QStringLiteral("E96"));
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QCOMPARE(dialog.rows(), coreAnswer({"5", "3,3", "E96"}).rows);
    }

    // A step of the series tells a screen reader the new name.
    void seriesChangeIsHeard() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        Fixture f;
        QSpinBox* series = f.dialog.series();
        series->setFocus();
        QTRY_VERIFY(series->hasFocus());
        AccessibilityEvents events;
        QTest::keyClick(series, Qt::Key_Up);
        QStringList values;
        for (const AccessibilityEvents::Event& event : events.events(QAccessible::ValueChanged)) {
            values.append(event.control + QStringLiteral(": ") + event.text);
        }
        QCOMPARE(values, QStringList{QStringLiteral("SpinReihe: E48")});
    }

    // Shift+F10 opens what the Menu key opens: in a field, Qt's menu; the
    // dialog has no entries of its own.
    void shiftF10OpensWhatTheMenuKeyOpens() {
        Fixture f;
        const OpenedMenu byMenuKey = menuKeyMenu(f.dialog.wantedVoltage());
        QCOMPARE(byMenuKey.name, QStringLiteral("qt_edit_menu"));
        QVERIFY(!byMenuKey.entries.isEmpty());
        const OpenedMenu byShiftF10 = shiftF10Menu(f.dialog.wantedVoltage());
        QCOMPARE(byShiftF10.name, byMenuKey.name);
        QCOMPARE(byShiftF10.entries, byMenuKey.entries);
        QVERIFY(f.dialog.window()->isVisible());
    }

    // The captions, the headers, the cells of wide pairs and the longest
    // texts below the table fit, in the test's font and scale.
    void nothingClipped_data() {
        QTest::addColumn<QString>("uEingang");
        QTest::addColumn<QString>("uZiel");
        QTest::addColumn<QString>("gesamtMin");
        QTest::addColumn<QString>("gesamtMax");
        QTest::newRow("5 V to 3,3 V") << "5"
                                      << "3,3"
                                      << "1000"
                                      << "100000";
        QTest::newRow("-230 V to -0,001 V over the whole series") << "-230"
                                                                  << "-0,001"
                                                                  << "10"
                                                                  << "9990000";
        QTest::newRow("no pair in the range") << "5"
                                              << "3,3"
                                              << "20,5"
                                              << "20,9";
        QTest::newRow("wanted voltage outside") << "5"
                                                << "7"
                                                << "1000"
                                                << "100000";
    }
    void nothingClipped() {
        QFETCH(QString, uEingang);
        QFETCH(QString, uZiel);
        QFETCH(QString, gesamtMin);
        QFETCH(QString, gesamtMax);
        Fixture f;
        typeInto(f.dialog.smallestTotal(), gesamtMin);
        typeInto(f.dialog.largestTotal(), gesamtMax);
        f.dialog.enter(uEingang, uZiel);
        QCoreApplication::processEvents();
        const QStringList clipped = clippedCaptions(f.dialog.window());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    // A key in the wanted voltage until the table holds the new pairs and is
    // drawn, E96 (the most pairs to search): the median of many, far below
    // what a typist notices. The figure: bench/README.md.
    void recomputeIsQuick() {
        Fixture f;
        const DividerDesignPage& dialog = f.dialog;
        dialog.chooseSeries(QStringLiteral("E96"));
        dialog.enter(QStringLiteral("5"), QStringLiteral("3,3"));
        QCoreApplication::processEvents();
        QWidget* cells = dialog.pairs()->viewport();
        std::vector<qint64> times;
        QElapsedTimer timer;
        for (int i = 0; i < 400; ++i) {
            timer.start();
            // "3,3" and "3,", in turn: both are pairs to show.
            if (i % 2 == 0) {
                QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Backspace);
            } else {
                QTest::keyClick(dialog.wantedVoltage(), '3');
            }
            cells->repaint();
            times.push_back(timer.nsecsElapsed());
        }
        QCOMPARE(dialog.rows(), coreAnswer({"5", "3,3", "E96"}).rows);
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        const double medianMs = static_cast<double>(times[times.size() / 2]) / 1e6;
        qInfo("a key in the wanted voltage until the table is drawn: median %.3f ms of %zu",
              medianMs, times.size());
        QVERIFY2(medianMs < 5.0, qPrintable(QString::number(medianMs)));
    }
};

QTEST_MAIN(TestFrmTeilerZiel)
#include "tst_frmTeilerZiel.moc"

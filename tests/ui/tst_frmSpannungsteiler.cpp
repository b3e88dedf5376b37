// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The divider window, driven as a user drives it: type, click, read the
// fields, the result labels and the message boxes.

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "accessibility.h"
#include "context_menu.h"
#include "core/calc_error.h"
#include "core/messages.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "divider_page.h"
#include "focus_chain.h"
#include "focus_outline.h"
#include "placement.h"
#include "text_fit.h"
#include "ui/result_label.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

const QStringList kAllZero{"0", "0", "0", "0", "0", "0"};

// Six times 1000 ohms at 12 V: what the window shows before each failing press.
const QStringList kEarlierResults{"6000", "2", "10", "8", "6", "4", "2", "0"};

}  // namespace

class TestFrmSpannungsteiler : public QObject {
    Q_OBJECT

  private slots:
    void initialState() {
        ShownDivider divider;
        QWidget* window = divider.window();
        QCOMPARE(window->objectName(), QStringLiteral("frmSpannungsteiler"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Spannungsteiler berechnen"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->size(), QSize(583, 293));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(divider.voltage()->text(), QStringLiteral("12"));
        QCOMPARE(divider.resistorTexts(), kAllZero);
        QCOMPARE(divider.results(), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0"}));
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1"
                                << "Eingangsspannung U:";
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            QTest::addRow("LabelR_%d", k)
                << QStringLiteral("LabelR_%1").arg(k) << QStringLiteral("R%1 (Ohm)=").arg(k + 1);
            QTest::addRow("LabelUAbfall_%d", k) << QStringLiteral("LabelUAbfall_%1").arg(k)
                                                << QStringLiteral("Spannung U%1:").arg(k + 1);
        }
        QTest::newRow("Label2")
            << "Label2"
            << "Berechnet wird ein Spannungsteiler der aus 2 bis 6 Widerständen in Reihe besteht. "
               "Wenn es weniger als 6 sind, dann restlichen Felder einfach leer lassen oder mit 0 "
               "füllen. Berechnet wird die Spannung hinter dem Widerstand in Bezug auf Masse "
               "(GND).";
        QTest::newRow("Label3") << "Label3"
                                << "R Gesamt=";
        QTest::newRow("Label4") << "Label4"
                                << "I Gesamt (mA)=";
        QTest::newRow("Label5") << "Label5"
                                << ":-)";
    }

    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ShownDivider divider;
        QCOMPARE(divider.control<QLabel>(name)->text(), caption);
    }

    void buttonAndFrame() {
        ShownDivider divider;
        QCOMPARE(divider.control<QPushButton>("buttRechne")->text(), QStringLiteral("Berechne"));
        QVERIFY(divider.control<QGroupBox>("Frame1")->title().isEmpty());
        QVERIFY(divider.control<QLabel>("Label2")->wordWrap());
    }

    // The result labels paint the colour of a text field's inside, not the
    // window's grey.
    void resultLabelsUseWindowColours() {
        ShownDivider divider;
        const QColor base = divider.voltage()->palette().color(QPalette::Base);
        QVERIFY(base != divider.window()->palette().color(QPalette::Window));
        for (QLabel* label : divider.resultLabels()) {
            const QImage image = label->grab().toImage();
            QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), base);
        }
    }

    void pressShowsResults_data() {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QStringList>("resistorsAfter");
        QTest::addColumn<QString>("uAfter");
        QTest::addColumn<QStringList>("results");

        const QStringList thousands{"1000", "1000", "1000", "1000", "1000", "1000"};
        QTest::newRow("six times 1000 at 12")
            << thousands << "12" << thousands << "12"
            << QStringList{"6000", "2", "10", "8", "6", "4", "2", "0"};
        const QStringList mixed{"470", "330", "220", "100", "47", "22"};
        QTest::newRow("470 to 22 at 5")
            << mixed << "5" << mixed << "5"
            << QStringList{"1189", "4,205", "3,024", "1,636", "0,711", "0,29", "0,093", "0"};
        QTest::newRow("4.7, 10 and empty fields at 5")
            << QStringList{"4.7", "10", "", "", "", ""} << "5"
            << QStringList{"4,7", "10", "0", "0", "0", "0"} << "5"
            << QStringList{"14,7", "340,136", "3,401", "0", "0", "0", "0", "0"};
        QTest::newRow("1000, 2000 at 10")
            << QStringList{"1000", "2000", "0", "0", "0", "0"} << "10"
            << QStringList{"1000", "2000", "0", "0", "0", "0"} << "10"
            << QStringList{"3000", "3,333", "6,667", "0", "0", "0", "0", "0"};
        QTest::newRow("negative resistor passes")
            << QStringList{"100", "-50", "0", "0", "0", "0"} << "10"
            << QStringList{"100", "-50", "0", "0", "0", "0"} << "10"
            << QStringList{"50", "200", "-10", "0", "0", "0", "0", "0"};
        QTest::newRow("negative voltage")
            << thousands << "-12" << thousands << "-12"
            << QStringList{"6000", "-2", "-10", "-8", "-6", "-4", "-2", "0"};
        QTest::newRow("1.000 in a resistor field is 1")
            << QStringList{"1.000", "1", "0", "0", "0", "0"} << "2"
            << QStringList{"1,000", "1", "0", "0", "0", "0"} << "2"
            << QStringList{"2", "1000", "1", "0", "0", "0", "0", "0"};
        QTest::newRow("4.5 V is 4,5 V")
            << thousands << "4.5" << thousands << "4,5"
            << QStringList{"6000", "0,75", "3,75", "3", "2,25", "1,5", "0,75", "0"};
        QTest::newRow("4k7 and 4.7k: the field keeps what was typed")
            << QStringList{"4k7", "4.7k", "0", "0", "0", "0"} << "12"
            << QStringList{"4k7", "4,7k", "0", "0", "0", "0"} << "12"
            << QStringList{"9400", "1,277", "6", "0", "0", "0", "0", "0"};
        QTest::newRow("blanks around numbers")
            << QStringList{" 1000 ", "1000", "0", "0", "0", "0"} << " 2 "
            << QStringList{" 1000 ", "1000", "0", "0", "0", "0"} << " 2 "
            << QStringList{"2000", "1", "1", "0", "0", "0", "0", "0"};
    }

    void pressShowsResults() {
        QFETCH(QStringList, resistors);
        QFETCH(QString, u);
        QFETCH(QStringList, resistorsAfter);
        QFETCH(QString, uAfter);
        QFETCH(QStringList, results);
        MessageRecorder recorder;
        ShownDivider divider;
        divider.enter(resistors, u);
        divider.press();
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(divider.resistorTexts(), resistorsAfter);
        QCOMPARE(divider.voltage()->text(), uAfter);
        QCOMPARE(divider.results(), results);
    }

    // A zero total: the message, the zero total, and the rest as it was.
    void shortCircuit_data() {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QStringList>("resistorsAfter");

        QTest::newRow("all 0") << kAllZero << "12" << kAllZero;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << "12" << kAllZero;
        QTest::newRow("100 and -100") << QStringList{"100", "-100", "0", "0", "0", "0"} << "12"
                                      << QStringList{"100", "-100", "0", "0", "0", "0"};
        QTest::newRow("voltage empty, not read") << kAllZero << "" << kAllZero;
        QTest::newRow("voltage 4.5, not read") << kAllZero << "4.5" << kAllZero;
    }

    void shortCircuit() {
        QFETCH(QStringList, resistors);
        QFETCH(QString, u);
        QFETCH(QStringList, resistorsAfter);
        MessageRecorder recorder;
        ShownDivider divider;
        divider.enter({"1000", "1000", "1000", "1000", "1000", "1000"}, QStringLiteral("12"));
        divider.press();
        QCOMPARE(divider.results(), kEarlierResults);

        divider.enter(resistors, u);
        divider.press();
        QCOMPARE(recorder.texts(), QStringList{"Das ist ein Kurzschluss :-)"});
        QCOMPARE(divider.resistorTexts(), resistorsAfter);
        QCOMPARE(divider.voltage()->text(), u);
        QStringList expected = kEarlierResults;
        expected[0] = QStringLiteral("0");
        QCOMPARE(divider.results(), expected);
    }

    // Each failure leaves the window as the failing step found it. Where a
    // field's text could not be read, the focus goes into that field with its
    // text selected; otherwise it stays on the button. One row for each step
    // that can fail; the core's tests hold every case.
    void failure_data() {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QStringList>("resistorsAfter");
        QTest::addColumn<QString>("uAfter");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");

        const auto type = static_cast<int>(CalcErrorKind::TypeMismatch);
        const auto overflow = static_cast<int>(CalcErrorKind::Overflow);

        QTest::newRow("no number in the third field: three fields normalised")
            << QStringList{"2.5", "", "a.bc", "1.5", "", "7"} << "1.5"
            << QStringList{"2,5", "0", "a,bc", "1.5", "", "7"} << "1.5" << kEarlierResults << type
            << "txtR_2";
        QTest::newRow("total overflows at the second field")
            << QStringList{"1E308", "1E308", "2.5", "", "", ""} << "12"
            << QStringList{"1E308", "1E308", "2.5", "", "", ""} << "12" << kEarlierResults
            << overflow << "buttRechne";
        QTest::newRow("empty voltage with a total: total shown")
            << QStringList{"1000", "1000", "0", "0", "0", "0"} << ""
            << QStringList{"1000", "1000", "0", "0", "0", "0"} << ""
            << QStringList{"2000", "2", "10", "8", "6", "4", "2", "0"} << type << "txtUEingang";
        QTest::newRow("voltage no number, normalised first")
            << QStringList{"1000", "1000", "0", "0", "0", "0"} << "a.bc"
            << QStringList{"1000", "1000", "0", "0", "0", "0"} << "a,bc"
            << QStringList{"2000", "2", "10", "8", "6", "4", "2", "0"} << type << "txtUEingang";
        QTest::newRow("tiny total: total shown, current overflows")
            << QStringList{"0,1", "0,2", "-0,3", "0", "0", "0"} << "12"
            << QStringList{"0,1", "0,2", "-0,3", "0", "0", "0"} << "12"
            << QStringList{"5,55111512312578E-17", "2", "10", "8", "6", "4", "2", "0"} << overflow
            << "buttRechne";
        QTest::newRow("U2 out of range: current and U1 shown")
            << QStringList{"1", "-1000000", "1000000", "0", "0", "0"} << "1000000"
            << QStringList{"1", "-1000000", "1000000", "0", "0", "0"} << "1000000"
            << QStringList{"1", "1000000000", "0", "8", "6", "4", "2", "0"} << overflow
            << "buttRechne";
        QTest::newRow("a resistor code with a blank in the third field")
            << QStringList{"1000", "1k5", "4,7 k", "", "", ""} << "5"
            << QStringList{"1000", "1k5", "4,7 k", "", "", ""} << "5" << kEarlierResults << type
            << "txtR_2";
    }

    void failure() {
        QFETCH(QStringList, resistors);
        QFETCH(QString, u);
        QFETCH(QStringList, resistorsAfter);
        QFETCH(QString, uAfter);
        QFETCH(QStringList, results);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        MessageRecorder recorder;
        ShownDivider divider;
        QVERIFY(makeActive(divider.window()));
        divider.enter({"1000", "1000", "1000", "1000", "1000", "1000"}, QStringLiteral("12"));
        divider.press();
        QCOMPARE(divider.results(), kEarlierResults);

        divider.enter(resistors, u);
        divider.press();
        QCOMPARE(recorder.texts(),
                 QStringList{shownText(ErrorMessage(static_cast<CalcErrorKind>(kind)))});
        QCOMPARE(divider.resistorTexts(), resistorsAfter);
        QCOMPARE(divider.voltage()->text(), uAfter);
        QCOMPARE(divider.results(), results);
        QCOMPARE(focusedControl(), focus);
        if (auto* field = divider.window()->findChild<QLineEdit*>(focus); field != nullptr) {
            QCOMPARE(focusedSelection(), field->text());
        }

        // The next press starts afresh from the fields.
        recorder.messages.clear();
        divider.enter({"1000", "1000", "1000", "1000", "1000", "1000"}, QStringLiteral("12"));
        divider.press();
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(divider.results(), kEarlierResults);
    }

    // A result wider than its label is drawn cut where the reader sees the
    // cut, with its exponent whole; it is read whole, and shown whole in its
    // tooltip. The results beside it that fit are drawn whole, without one.
    // Each cut result here is far wider than its label: it is cut in Linux's
    // DejaVu Sans and in Tahoma under Wine alike.
    void cutResultShowsTheCut_data() {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("cutLabel");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("fittingLabel");
        QTest::addColumn<QString>("fitting");

        const QStringList tiny{"0,1", "0,2", "-0,3", "0", "0", "0"};
        const QStringList large{"1000,5", "2000,25", "0", "0", "0", "0"};
        QTest::newRow("tiny total") << tiny << "12"
                                    << "LabelRGesamt"
                                    << "5,55111512312578E-17"
                                    << "E-17"
                                    << "LabelIGesamt"
                                    << "0";
        QTest::newRow("U1 at -100000 V") << large << "-100000"
                                         << "LabelUR_0"
                                         << "-66658,335"
                                         << ""
                                         << "LabelRGesamt"
                                         << "3000,75";
        QTest::newRow("current at -100000000 V") << large << "-100000000"
                                                 << "LabelIGesamt"
                                                 << "-33325002,083"
                                                 << ""
                                                 << "LabelUR_1"
                                                 << "0";
    }
    void cutResultShowsTheCut() {
        QFETCH(QStringList, resistors);
        QFETCH(QString, u);
        QFETCH(QString, cutLabel);
        QFETCH(QString, whole);
        QFETCH(QString, exponent);
        QFETCH(QString, fittingLabel);
        QFETCH(QString, fitting);
        MessageRecorder recorder;  // the tiny total ends in an overflow
        ShownDivider divider;
        divider.enter(resistors, u);
        divider.press();

        auto* cut = divider.control<ResultLabel>(cutLabel);
        QCOMPARE(cut->text(), whole);
        const QString problem = visibleCutProblem(cut, exponent);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(hoverToolTip(cut), whole);

        auto* fits = divider.control<ResultLabel>(fittingLabel);
        QCOMPARE(fits->text(), fitting);
        QCOMPARE(fits->shownText(), fitting);
        QCOMPARE(hoverToolTip(fits), QString());
    }

    // Whatever the font, no result is drawn wider than its label: it fits,
    // or it is drawn cut. (At -100000 V the current, -33325,002, fits its
    // label in some fonts and is cut in others.)
    void noResultIsDrawnWiderThanItsLabel_data() {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("tiny total")
            << QStringList{"0,1", "0,2", "-0,3", "0", "0", "0"} << "12"
            << QStringList{"5,55111512312578E-17", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("-100000 V")
            << QStringList{"1000,5", "2000,25", "0", "0", "0", "0"} << "-100000"
            << QStringList{"3000,75", "-33325,002", "-66658,335", "0", "0", "0", "0", "0"};
    }
    void noResultIsDrawnWiderThanItsLabel() {
        QFETCH(QStringList, resistors);
        QFETCH(QString, u);
        QFETCH(QStringList, results);
        MessageRecorder recorder;
        ShownDivider divider;
        divider.enter(resistors, u);
        divider.press();
        QCOMPARE(divider.results(), results);
        QCOMPARE(resultsWiderThanTheirLabels(divider.window()), QStringList{});
    }

    // All eight results, not only those above, are labels that show a cut.
    void everyResultLabelShowsACut() {
        ShownDivider divider;
        for (const QString& name : DividerPage::resultNames()) {
            QVERIFY2(divider.window()->findChild<ResultLabel*>(name) != nullptr, qPrintable(name));
        }
    }

    void focusOrder() {
        ShownDivider divider;
        QCOMPARE(walkFocusChain(divider.window(), 9),
                 (QStringList{"txtUEingang", "txtR_0", "txtR_1", "txtR_2", "txtR_3", "txtR_4",
                              "txtR_5", "buttRechne", "buttWeitereWerkzeuge", "txtUEingang"}));
    }

    // Return and keypad Enter press the calculate button from every field,
    // once, as a click would; on the button itself they press it.
    void returnPressesCalculate_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* control : {"txtUEingang", "txtR_0", "txtR_5", "buttRechne"}) {
            QTest::addRow("Return in %s", control) << control << int(Qt::Key_Return);
            QTest::addRow("keypad Enter in %s", control) << control << int(Qt::Key_Enter);
        }
    }

    void returnPressesCalculate() {
        QFETCH(QString, control);
        QFETCH(int, key);
        MessageRecorder recorder;
        ShownDivider divider;
        QVERIFY(makeActive(divider.window()));
        divider.enter({"1000", "1000", "1000", "1000", "1000", "1000"}, QStringLiteral("12"));
        QSignalSpy presses(divider.calculateButton(), &QPushButton::clicked);
        divider.control<QWidget>(control)->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedControl(), control);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(presses.size(), 1);
        QCOMPARE(divider.results(), kEarlierResults);
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // The button "Weitere Werkzeuge" opens the window's entries as a menu,
    // from which the keyboard alone opens the dialog for a wanted voltage.
    void toolsButtonOpensTheDialog() {
        ShownDivider divider;
        QVERIFY(makeActive(divider.window()));
        QSignalSpy presses(divider.calculateButton(), &QPushButton::clicked);
        QCOMPARE(buttonMenu(divider.toolsButton()), QStringList{DividerPage::teilerZielEntry()});
        QVERIFY(chooseFromButtonMenu(divider.toolsButton(), DividerPage::teilerZielEntry()));
        const DividerDesignPage dialog = divider.teilerZiel();
        QVERIFY(dialog.window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.window()));
        QCOMPARE(presses.size(), 0);
    }

    // The button lies in room of its own inside the frame: it covers no
    // other control.
    void toolsButtonCoversNothing() {
        ShownDivider divider;
        QCOMPARE(controlsUnder(divider.toolsButton()), QStringList{});
        QVERIFY(divider.toolsButton()->parentWidget()->rect().contains(
            divider.toolsButton()->geometry()));
    }

    // Shift+F10 opens what the Menu key opens, in a field Qt's menu with the
    // dialog's entry below, on the button the window's menu; the entry acts
    // from a field's menu.
    void shiftF10OpensWhatTheMenuKeyOpens_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("menu");
        QTest::newRow("R1") << "txtR_0"
                            << "contextEntryFieldMenu";
        QTest::newRow("voltage") << "txtUEingang"
                                 << "contextEntryFieldMenu";
        QTest::newRow("Berechne") << "buttRechne"
                                  << "contextEntryMenu";
    }
    void shiftF10OpensWhatTheMenuKeyOpens() {
        QFETCH(QString, focus);
        QFETCH(QString, menu);
        ShownDivider divider;
        QVERIFY(QTest::qWaitForWindowActive(divider.window()));
        QWidget* control = divider.control<QWidget>(focus);
        const OpenedMenu byMenuKey = menuKeyMenu(control);
        QCOMPARE(byMenuKey.name, menu);
        QCOMPARE(byMenuKey.entries.value(byMenuKey.entries.size() - 1),
                 DividerPage::teilerZielEntry());
        QCOMPARE(byMenuKey.entries.size() > 1, menu == u"contextEntryFieldMenu");
        const OpenedMenu byShiftF10 = shiftF10Menu(control);
        QCOMPARE(byShiftF10.name, byMenuKey.name);
        QCOMPARE(byShiftF10.entries, byMenuKey.entries);
    }

    // A sighted keyboard user sees the focus on the calculate button
    // (focusNotSeen).
    void focusOnTheCalculateButtonIsSeen() {
        ShownDivider divider;
        const QString notSeen = focusNotSeen(divider.control<QWidget>("buttRechne"));
        QVERIFY2(notSeen.isEmpty(), qPrintable(notSeen));
    }

    // A screen reader hears the dialog's entry with its shortcut, F3, as
    // the menu shows it, from a caption and from a field.
    void entryIsHeardWithItsShortcut() {
        ShownDivider divider;
        QVERIFY(QTest::qWaitForWindowActive(divider.window()));
        for (const OpenedMenu& opened : {rightClickOpenedMenu(divider.control<QWidget>("Label3")),
                                         menuKeyMenu(divider.control<QWidget>("txtUEingang"))}) {
            QVERIFY2(!opened.heard.isEmpty(), qPrintable(opened.name));
            const HeardEntry& heard = opened.heard.last();
            QCOMPARE(heard.name, DividerPage::teilerZielEntry());
            QCOMPARE(heard.description, QStringLiteral("F3"));
            QCOMPARE(heard.accelerator, QStringLiteral("F3"));
            QCOMPARE(heard.keyBindings, QStringList{QStringLiteral("F3")});
            QVERIFY(heard.inThisMenu);
        }
    }

    void fieldsAreAnnouncedByTheirCaptions_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("voltage") << "Label1"
                                 << "txtUEingang";
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            QTest::addRow("R%d", k + 1)
                << QStringLiteral("LabelR_%1").arg(k) << QStringLiteral("txtR_%1").arg(k);
        }
    }

    void fieldsAreAnnouncedByTheirCaptions() {
        QFETCH(QString, label);
        QFETCH(QString, field);
        ShownDivider divider;
        const QString problem =
            announcementProblem(divider.control<QLabel>(label), divider.control<QWidget>(field));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each result is read with its caption: labelled by it, still named by
    // the figure it shows.
    void resultsAreReadWithTheirCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("result");
        QTest::newRow("total") << "Label3"
                               << "LabelRGesamt";
        QTest::newRow("current") << "Label4"
                                 << "LabelIGesamt";
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            QTest::addRow("U%d", k + 1)
                << QStringLiteral("LabelUAbfall_%1").arg(k) << QStringLiteral("LabelUR_%1").arg(k);
        }
    }
    void resultsAreReadWithTheirCaptions() {
        QFETCH(QString, caption);
        QFETCH(QString, result);
        MessageRecorder recorder;
        ShownDivider divider;
        divider.enter({"470", "330", "220", "100", "47", "22"}, QStringLiteral("5"));
        divider.press();
        const QString problem =
            resultCaptionProblem(divider.control<QLabel>(caption), divider.control<QLabel>(result));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A press's results stand, with their captions, in a notification that
    // only a screen reader meets: it has no size. A failing press leaves it.
    void pressPutsTheResultsInANotification() {
        MessageRecorder recorder;
        ShownDivider divider;
        auto* said = divider.control<QLabel>("LabelErgebnisAnsage");
        QVERIFY(!said->isVisible());
        divider.enter({"1000", "1000", "1000", "1000", "1000", "1000"}, QStringLiteral("12"));
        divider.press();
        QVERIFY(said->isVisible());
        QVERIFY(said->size().isEmpty());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(said);
        QCOMPARE(reader->role(), QAccessible::Notification);
        const QString summary = QStringLiteral(
            "R Gesamt: 6000; I Gesamt (mA): 2; Spannung U1: 10; Spannung U2: 8; Spannung U3: 6; "
            "Spannung U4: 4; Spannung U5: 2; Spannung U6: 0");
        QCOMPARE(reader->text(QAccessible::Name), summary);
        divider.enter(kAllZero, QStringLiteral("12"));
        divider.press();
        QCOMPARE(recorder.texts().size(), 1);
        QCOMPARE(reader->text(QAccessible::Name), summary);
    }

    // Each press with results has them announced once, the same results
    // again too; a press that fails, and typing, announce none.
    void pressAnnouncesItsResults() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        MessageRecorder recorder;
        ShownDivider divider;
        AccessibilityEvents events;
        divider.enter({"1000", "2000", "0", "0", "0", "0"}, QStringLiteral("10"));
        QCOMPARE(events.shownCount(QStringLiteral("LabelErgebnisAnsage")), 0);
        divider.press();
        QCOMPARE(events.shownCount(QStringLiteral("LabelErgebnisAnsage")), 1);
        divider.press();
        QCOMPARE(events.shownCount(QStringLiteral("LabelErgebnisAnsage")), 2);
        divider.enter(kAllZero, QStringLiteral("10"));
        divider.press();
        QCOMPARE(recorder.texts().size(), 1);
        QCOMPARE(events.shownCount(QStringLiteral("LabelErgebnisAnsage")), 2);
    }

    // A pair taken from the dialog for a wanted voltage is announced with
    // the press it makes, once.
    void takenPairIsAnnounced() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        MessageRecorder recorder;
        ShownDivider divider;
        const DividerDesignPage dialog = divider.openTeilerZielByKey();
        QVERIFY(dialog.window() != nullptr);
        dialog.enter(QStringLiteral("5"), QStringLiteral("2,5"));
        AccessibilityEvents events;
        QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Return);
        QTRY_VERIFY(divider.teilerZiel().window() == nullptr);
        QCOMPARE(events.shownCount(QStringLiteral("LabelErgebnisAnsage")), 1);
        QVERIFY(
            QAccessible::queryAccessibleInterface(divider.control<QLabel>("LabelErgebnisAnsage"))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("R Gesamt: ") + divider.results().at(0) + u';'));
    }

    void buttonIsAnnouncedByItsCaption() {
        ShownDivider divider;
        QCOMPARE(QAccessible::queryAccessibleInterface(divider.control<QWidget>("buttRechne"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Berechne"));
    }

    void labelsSpeakWhatTheyShow() {
        MessageRecorder recorder;
        ShownDivider divider;
        divider.enter({"470", "330", "220", "100", "47", "22"}, QStringLiteral("5"));
        divider.press();
        const QString problem = labelSpeakingProblem(divider.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void controlNames() {
        ShownDivider divider;
        QStringList names{"Frame1",       "Label1", "txtUEingang",  "buttRechne",
                          "Label2",       "Label3", "LabelRGesamt", "Label4",
                          "LabelIGesamt", "Label5", "Image1",       "buttWeitereWerkzeuge"};
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            for (const char* group : {"LabelR", "txtR", "LabelUAbfall", "LabelUR"}) {
                names.append(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(k));
            }
        }
        for (const QString& name : names) {
            QCOMPARE(divider.window()->findChildren<QWidget*>(name).size(), 1);
        }
    }

    void nothingClipped() {
        ShownDivider divider;
        QCOMPARE(clippedCaptions(divider.window()).join(QStringLiteral(", ")), QString());
        const QStringList crowded = crowdedCaptions(divider.window());
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral(", "))));
    }

    // Each figure stands on the line of its caption, though its box stands
    // higher.
    void resultsStandOnTheirCaptionsLines() {
        ShownDivider divider;
        for (qsizetype i = 0; i < DividerPage::resultNames().size(); ++i) {
            const QLabel* result = divider.control<QLabel>(DividerPage::resultNames()[i]);
            const QLabel* caption = divider.control<QLabel>(DividerPage::captionNames()[i]);
            QCOMPARE(baselineRow(result, divider.window()), baselineRow(caption, divider.window()));
        }
    }

    void placedOnScreen() {
        ShownDivider divider;
        const QString problem = placementProblem(divider.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void pictureAtItsOwnSize() {
        ShownDivider divider;
        const QPixmap picture = divider.control<QLabel>("Image1")->pixmap();
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(100, 220));
    }
};

QTEST_MAIN(TestFrmSpannungsteiler)
#include "tst_frmSpannungsteiler.moc"

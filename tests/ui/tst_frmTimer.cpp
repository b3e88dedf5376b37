// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The timer window, driven as a user drives it: choose or type, click, read
// the labels, the program field and the message boxes.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "accessibility.h"
#include "brisko_version.h"
#include "context_menu.h"
#include "core/calc_error.h"
#include "core/messages.h"
#include "core/timer_messages.h"
#include "core/timer_press.h"
#include "core/timer_program.h"
#include "core/timer_search.h"
#include "core/windows1252.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "file_bytes.h"
#include "focus_chain.h"
#include "focus_outline.h"
#include "paint_counter.h"
#include "placement.h"
#include "text_fit.h"
#include "timer_page.h"
#include "ui/application.h"
#include "ui/result_label.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

Q_DECLARE_METATYPE(brisko::TimerSetup)
Q_DECLARE_METATYPE(brisko::TimerMode)

namespace {

// 10365 × 5805 twips drawn, 1335 twips higher for the row of the mode and
// the chip's line below the drawn layout, and 900 more for the baud line.
const QSize kWindowSize(691, 536);

const QString kTooLong = QStringLiteral(
    "Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen "
    "generieren!\nDas maximale Zeitintervall beträgt ");

// The Windows-1252 file that a save of `setup`'s program writes.
QByteArray savedProgram(const TimerSetup& setup) {
    return QByteArray::fromStdString(ToWindows1252(makecode(setup)));
}

// What lies in `folder`, hidden files included.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The rows of a text whose every row ends with CR LF; a CR or LF on its own
// fails the test that asks.
QList<QByteArray> crlfRows(const QByteArray& text) {
    QList<QByteArray> rows;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf("\r\n", start);
        if (end < 0) {
            rows.append("<no CR LF at the end>");
            break;
        }
        const QByteArray row = text.mid(start, end - start);
        rows.append(row.contains('\r') || row.contains('\n') ? "<lone CR or LF>" : row);
        start = end + 2;
    }
    return rows;
}

// The program field's context menu as a right click opens it: its entries,
// and the save entry's state. The menu is closed again.
struct CodeMenu {
    bool opened = false;
    QStringList entries;
    bool saveEnabled = false;
    QKeySequence saveShortcut;
};

CodeMenu openCodeMenu(QPlainTextEdit* code) {
    auto look = std::make_shared<CodeMenu>();
    // Runs inside the menu's own event loop, once it is open.
    QTimer::singleShot(0, [look] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        look->opened = true;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator()) {
                continue;
            }
            look->entries.append(entry->text());
            if (entry->objectName() == u"mnuProgrammSpeichern") {
                look->saveEnabled = entry->isEnabled();
                look->saveShortcut = entry->shortcut();
            }
        }
        menu->close();
    });
    QWidget* viewport = code->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rightClick);
    QCoreApplication::processEvents();
    return *look;
}

}  // namespace

class TestFrmTimer : public QObject {
    Q_OBJECT

  private slots:
    void afterLoad() {
        ShownTimer timer;
        QWidget* window = timer.window();
        QCOMPARE(window->objectName(), QStringLiteral("frmTimer"));
        // The title, eight blanks, then the publisher's notice.
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Brisko        ")));
        QVERIFY(!window->windowTitle().at(14).isSpace());
        // The publisher is the one the version data and the packages name.
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" " BRISKO_PUBLISHER)));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->size(), kWindowSize);
        QCOMPARE(window->minimumSize(), window->maximumSize());

        QStringList entries;
        for (int i = 0; i < timer.crystal()->count(); ++i) {
            entries.append(timer.crystal()->itemText(i));
        }
        QCOMPARE(entries, (QStringList{"1", "3,6864", "4", "7,3728", "8", "11,0592", "12", "14,746",
                                       "16", "18,432"}));
        QCOMPARE(timer.crystal()->currentIndex(), 8);
        QCOMPARE(timer.crystal()->currentText(), QStringLiteral("16"));
        QVERIFY(timer.crystal()->isEditable());
        QCOMPARE(timer.count()->text(), QStringLiteral("1"));
        QVERIFY(timer.timerOption(0)->isChecked());
        QVERIFY(!timer.timerOption(1)->isChecked());
        QVERIFY(!timer.beeper()->isChecked());
        QVERIFY(timer.modeOption(TimerMode::Overflow)->isChecked());
        QVERIFY(!timer.modeOption(TimerMode::Compare)->isChecked());
        QCOMPARE(timer.results(), (QStringList{"-", "-", "-", "-"}));
        QVERIFY(!timer.chipLine()->isVisible());
        QVERIFY(timer.code()->toPlainText().isEmpty());
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Frame1") << "Frame1"
                                << "Ihre Vorgaben";
        QTest::newRow("Frame2") << "Frame2" << QString();
        QTest::newRow("Frame3") << "Frame3"
                                << "Ergebnis";
        QTest::newRow("Frame4") << "Frame4"
                                << "Generierter Programmcode";
        QTest::newRow("Label1") << "Label1"
                                << "Vorhandener Quarz (in Mhz):";
        QTest::newRow("Label2") << "Label2"
                                << "Gewünschte Anzahl der Interrupts pro Sekunde( also Frequenz):";
        QTest::newRow("Label3") << "Label3"
                                << "Verwendeter Prescaler (Teiler):";
        QTest::newRow("Label4") << "Label4"
                                << "Genauest mögliche Frequenz in Hz:";
        QTest::newRow("Label5") << "Label5"
                                << "Interrupt erfolgt im Abstand von (in us):";
        QTest::newRow("Label6") << "Label6"
                                << "Timervorgabewert:";
        QTest::newRow("Label7") << "Label7"
                                << "AVR-TIMER Programm- generator";
        QTest::newRow("Label8") << "Label8"
                                << "V1.1";
        QTest::newRow("Timerwahl_0") << "Timerwahl_0"
                                     << "Timer0 (8-Bit Timer)";
        QTest::newRow("Timerwahl_1") << "Timerwahl_1"
                                     << "Timer1 (16-Bit Timer)";
        QTest::newRow("CheckPiepser") << "CheckPiepser"
                                      << "Ton in der halben Frequenz ausgeben";
        QTest::newRow("buttGeneriereCode") << "buttGeneriereCode"
                                           << "Berechne und erzeuge Programmcode";
        QTest::newRow("Frame5") << "Frame5"
                                << "Betriebsart";
        QTest::newRow("Betriebsart_0") << "Betriebsart_0"
                                       << "Überlauf (Timervorgabe)";
        QTest::newRow("Betriebsart_1") << "Betriebsart_1"
                                       << "Vergleich (CTC, genau)";
    }

    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ShownTimer timer;
        QObject* control = timer.window()->findChild<QObject*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            shown = button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            shown = frame->title();
        }
        QCOMPARE(shown, caption);
    }

    void titleFonts() {
        ShownTimer timer;
        const QFont title = timer.control<QLabel>("Label7")->font();
        QCOMPARE(title.pointSizeF(), 15.75);
        QVERIFY(QFontInfo(title).bold());  // Arial Black or the heaviest stand-in
        QVERIFY(timer.control<QLabel>("Label7")->wordWrap());
        QCOMPARE(timer.control<QLabel>("Label8")->font().pointSizeF(), 13.5);
        QCOMPARE(timer.control<QLabel>("Label8")->font().weight(), QFont::Normal);
    }

    // The result labels paint light green behind their text.
    void resultLabelsAreLightGreen() {
        ShownTimer timer;
        for (QLabel* label : timer.resultLabels()) {
            const QImage image = label->grab().toImage();
            QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2),
                     QColor(192, 255, 192));
        }
    }

    void pressShowsSetting_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("timer");
        QTest::addColumn<bool>("beeper");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<TimerSetup>("setup");

        QTest::newRow("16 MHz, 1/s, Timer1")
            << "16"
            << "1" << 1 << false << "1" << QStringList{"256", "1", "1000000", "3036"}
            << TimerSetup{1, 256, 16000000, 3036, false};
        QTest::newRow("16 MHz, 1000/s, Timer0")
            << "16"
            << "1000" << 0 << false << "1000" << QStringList{"64", "1000", "1000", "6"}
            << TimerSetup{0, 64, 16000000, 6, false};
        QTest::newRow("16 MHz, 1000/s, Timer1")
            << "16"
            << "1000" << 1 << false << "1000" << QStringList{"1", "1000", "1000", "49536"}
            << TimerSetup{1, 1, 16000000, 49536, false};
        QTest::newRow("3,6864 MHz, 1000/s, Timer0")
            << "3,6864"
            << "1000" << 0 << false << "1000"
            << QStringList{"64", "993,103", "1006,94444444444", "198"}
            << TimerSetup{0, 64, 3686400, 198, false};
        QTest::newRow("8 MHz, 50/s, Timer0")
            << "8"
            << "50" << 0 << false << "50" << QStringList{"1024", "50,08", "19968", "100"}
            << TimerSetup{0, 1024, 8000000, 100, false};
        QTest::newRow("with beeper")
            << "16"
            << "1" << 1 << true << "1" << QStringList{"256", "1", "1000000", "3036"}
            << TimerSetup{1, 256, 16000000, 3036, true};
        QTest::newRow("empty count counts as 1")
            << "16" << QString() << 1 << false << "1" << QStringList{"256", "1", "1000000", "3036"}
            << TimerSetup{1, 256, 16000000, 3036, false};
        QTest::newRow("typed 2.5 is 2,5")
            << "16"
            << "2.5" << 1 << false << "2,5" << QStringList{"256", "2,5", "400000", "40536"}
            << TimerSetup{1, 256, 16000000, 40536, false};
        QTest::newRow("typed 1.000 is 1")
            << "16"
            << "1.000" << 1 << false << "1,000" << QStringList{"256", "1", "1000000", "3036"}
            << TimerSetup{1, 256, 16000000, 3036, false};
        // The compare mode: the last figure is the compare value.
        QTest::newRow("compare, 16 MHz, 1000/s, Timer0")
            << "16"
            << "1000" << 0 << false << "1000" << QStringList{"64", "1000", "1000", "249"}
            << TimerSetup{0, 64, 16000000, 0, false, TimerMode::Compare, 249};
        QTest::newRow("compare, 16 MHz, 1000/s, Timer1")
            << "16"
            << "1000" << 1 << false << "1000" << QStringList{"1", "1000", "1000", "15999"}
            << TimerSetup{1, 1, 16000000, 0, false, TimerMode::Compare, 15999};
        QTest::newRow("compare, 3,6864 MHz, 1000/s, Timer1")
            << "3,6864"
            << "1000" << 1 << false << "1000"
            << QStringList{"1", "1000,109", "999,891493055556", "3685"}
            << TimerSetup{1, 1, 3686400, 0, false, TimerMode::Compare, 3685};
        QTest::newRow("compare with beeper")
            << "16"
            << "1" << 1 << true << "1" << QStringList{"256", "1", "1000000", "62499"}
            << TimerSetup{1, 256, 16000000, 0, true, TimerMode::Compare, 62499};
    }

    void pressShowsSetting() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(int, timer);
        QFETCH(bool, beeper);
        QFETCH(QString, countAfter);
        QFETCH(QStringList, results);
        QFETCH(TimerSetup, setup);

        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.chooseTimer(timer);
        window.chooseMode(setup.mode);
        window.setBeeper(beeper);
        window.press();

        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(window.count()->text(), countAfter);
        QCOMPARE(window.results(), results);
        QCOMPARE(window.valueCaption()->text(), setup.mode == TimerMode::Compare
                                                    ? QStringLiteral("Vergleichswert:")
                                                    : QStringLiteral("Timervorgabewert:"));
        QCOMPARE(window.code()->toPlainText(), shownProgram(setup));
        // 74 or 81 rows, then the empty line after the last line break.
        QCOMPARE(window.code()->blockCount(), beeper ? 82 : 75);
    }

    // A press after the load, without any change: the timer is too short.
    void pressRightAfterLoad() {
        MessageRecorder recorder;
        ShownTimer window;
        window.press();
        QCOMPARE(
            recorder.texts(),
            QStringList{kTooLong + "16,384 Millisekunden !  Versuch es mit dem 16 Bit Timer1 !"});
        QCOMPARE(window.results(), (QStringList{"-", "-", "-", "-"}));
        QVERIFY(window.code()->toPlainText().isEmpty());
    }

    // Each press below ends without a result: a message says why, the field
    // texts are normalised, and the results of the press before stay. Where
    // a field's text could not be read or its number was refused, the focus
    // goes into that field with its text selected; otherwise it stays on the
    // button. One row for each way the press can end; the core's tests hold
    // every case.
    void pressWithoutResult_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("crystalAfter");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        const QString button = QStringLiteral("buttGeneriereCode");
        const QString crystal = QStringLiteral("ComboQuarz");
        const QString count = QStringLiteral("txtIntAnzahl");

        const auto error = [](CalcErrorKind kind) { return shownText(ErrorMessage(kind)); };

        QTest::newRow("0,1/s, Timer1: too long, no hint")
            << "16"
            << "0,1" << 1 << "16"
            << "0,1" << kTooLong + "4194,304 Millisekunden!" << button;
        QTest::newRow("negative crystal")
            << "-16"
            << "1000" << 0 << "-16"
            << "1000" << shownText(NegativeCrystalMessage()) << crystal;
        QTest::newRow("negative typed crystal with point")
            << "-7.3728"
            << "1000" << 0 << "-7,3728"
            << "1000" << shownText(NegativeCrystalMessage()) << crystal;
        QTest::newRow("negative crystal, count abc: the count first")
            << "-16"
            << "abc" << 0 << "-16"
            << "abc" << error(CalcErrorKind::TypeMismatch) << count;
        QTest::newRow("crystal of 0 Hz")
            << "0.0000004"
            << "1" << 0 << "0,0000004"
            << "1" << shownText(CrystalRoundsToZeroHzMessage()) << crystal;
        QTest::newRow("count abc") << "16"
                                   << "abc" << 0 << "16"
                                   << "abc" << error(CalcErrorKind::TypeMismatch) << count;
        QTest::newRow("count of blanks stays")
            << "16"
            << "   " << 0 << "16"
            << "   " << error(CalcErrorKind::TypeMismatch) << count;
        QTest::newRow("count 0") << "16"
                                 << "0" << 0 << "16"
                                 << "0" << error(CalcErrorKind::DivisionByZero) << button;
        QTest::newRow("count 1.000,5 normalised, no number")
            << "16"
            << "1.000,5" << 0 << "16"
            << "1,000,5" << error(CalcErrorKind::TypeMismatch) << count;
        QTest::newRow("crystal 0") << "0"
                                   << "1000" << 0 << "0"
                                   << "1000" << error(CalcErrorKind::DivisionByZero) << button;
        QTest::newRow("crystal no number")
            << "x"
            << "1000" << 0 << "x"
            << "1000" << error(CalcErrorKind::TypeMismatch) << crystal;
        QTest::newRow("crystal 3000 MHz") << "3000"
                                          << "1000" << 0 << "3000"
                                          << "1000" << error(CalcErrorKind::Overflow) << button;
        QTest::newRow("crystal typed with its unit")
            << "16 MHz"
            << "1000" << 0 << "16 MHz"
            << "1000" << error(CalcErrorKind::TypeMismatch) << crystal;
        QTest::newRow("count with the letter O")
            << "16"
            << "1O00" << 0 << "16"
            << "1O00" << error(CalcErrorKind::TypeMismatch) << count;
    }

    void pressWithoutResult() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(int, timer);
        QFETCH(QString, crystalAfter);
        QFETCH(QString, countAfter);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(makeActive(window.window()));
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QStringList before = window.results();
        const QString program = window.code()->toPlainText();
        QCOMPARE(before, (QStringList{"64", "1000", "1000", "6"}));
        const QString line = window.chipLine()->text();
        QVERIFY(window.chipLine()->isVisible());

        window.setCrystal(crystal);
        window.setCount(count);
        window.chooseTimer(timer);
        window.press();

        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(window.crystal()->currentText(), crystalAfter);
        QCOMPARE(window.count()->text(), countAfter);
        QCOMPARE(focusedControl(), focus);
        QCOMPARE(focusedSelection(), focus == u"ComboQuarz"     ? crystalAfter
                                     : focus == u"txtIntAnzahl" ? countAfter
                                                                : QString());
        QCOMPARE(window.results(), before);
        QCOMPARE(window.code()->toPlainText(), program);
        // The chip's line belongs to the results it describes.
        QCOMPARE(window.chipLine()->text(), line);
        QVERIFY(window.chipLine()->isVisible());
    }

    // A compare setting whose interrupts come faster than the program serves
    // them is refused in the core's words; the results of the last press stay
    // with their caption and their line, although the mode option changed.
    void tooFastForTheCompareModeIsRefused() {
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QStringList before = window.results();
        const QString program = window.code()->toPlainText();
        const QString line = window.chipLine()->text();

        window.setCount(QStringLiteral("1000000"));
        window.chooseMode(TimerMode::Compare);
        window.press();
        const TimerPressResult press =
            RunTimerPress({"16", "1000000", 0, false, TimerMode::Compare});
        QVERIFY(press.message() != nullptr);
        QCOMPARE(recorder.texts(), QStringList{shownText(press.message()->text)});
        QCOMPARE(window.results(), before);
        QCOMPARE(window.code()->toPlainText(), program);
        QCOMPARE(window.valueCaption()->text(), QStringLiteral("Timervorgabewert:"));
        QCOMPARE(window.chipLine()->text(), line);
        QVERIFY(window.chipLine()->isVisible());
    }

    // Under an overflow setting that loses ticks, a line says what the chip
    // reaches, in the core's words; none where nothing is lost, and none in
    // compare mode. A screen reader reads it by its name and description.
    void chipLineSaysWhatTheChipReaches_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("timer");
        QTest::addColumn<TimerMode>("mode");
        QTest::addColumn<bool>("line");
        QTest::newRow("Timer1, prescaler 1: 64 to 66 ticks lost")
            << "16"
            << "1000" << 1 << TimerMode::Overflow << true;
        QTest::newRow("Timer0, prescaler 64: up to one tick lost")
            << "16"
            << "1000" << 0 << TimerMode::Overflow << true;
        QTest::newRow("prescaler 1024: nothing lost") << "8"
                                                      << "50" << 0 << TimerMode::Overflow << false;
        QTest::newRow("cannot keep up") << "16"
                                        << "1000000" << 0 << TimerMode::Overflow << true;
        QTest::newRow("compare mode: exact") << "16"
                                             << "1000" << 1 << TimerMode::Compare << false;
    }

    void chipLineSaysWhatTheChipReaches() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(int, timer);
        QFETCH(TimerMode, mode);
        QFETCH(bool, line);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.chooseTimer(timer);
        window.chooseMode(mode);
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});

        const TimerPressResult press = RunTimerPress(
            {toStd(crystal), toStd(count), static_cast<std::uint8_t>(timer), false, mode});
        QVERIFY(press.setting() != nullptr);
        const QString note = shownText(press.setting()->chipNote);
        QCOMPARE(note.isEmpty(), !line);
        QLabel* chipLine = window.chipLine();
        QCOMPARE(chipLine->isVisible(), line);
        QCOMPARE(chipLine->text(), note);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(chipLine);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Hinweis zum Chip"));
        QCOMPARE(spoken->text(QAccessible::Description), note);
    }

    // The truthful messages differ from the one about a too long interval.
    void shortOrInaccurateIsNotTooLong_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::newRow("too short") << "16"
                                   << "100000000";
        QTest::newRow("not positive") << "16"
                                      << "-1";
        QTest::newRow("not accurate enough") << "0,015625"
                                             << "0,1518695137138171";
    }

    void shortOrInaccurateIsNotTooLong() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.press();
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY2(!recorder.messages.front().text.startsWith(kTooLong.left(40)),
                 qPrintable(recorder.messages.front().text));
    }

    // '7.3728' typed is 7.3728 MHz, exactly as the list entry '7,3728'.
    void typedCrystalIsNormalised() {
        MessageRecorder recorder;
        ShownTimer typed;
        typed.setCrystal(QStringLiteral("7.3728"));
        typed.setCount(QStringLiteral("1000"));
        typed.press();
        ShownTimer chosen;
        chosen.crystal()->setCurrentIndex(3);
        chosen.setCount(QStringLiteral("1000"));
        chosen.press();

        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(typed.crystal()->currentText(), QStringLiteral("7,3728"));
        QCOMPARE(typed.results(), chosen.results());
        QCOMPARE(typed.code()->toPlainText(), chosen.code()->toPlainText());
        QVERIFY(typed.results() != (QStringList{"-", "-", "-", "-"}));
    }

    // The last chosen option decides, by mouse or by keyboard.
    void optionSetsTimerNumber_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("preload");
        QTest::newRow("mouse: Timer1") << false << QList<int>{1} << "49536";
        QTest::newRow("mouse: Timer1, then Timer0") << false << QList<int>{1, 0} << "6";
        QTest::newRow("keyboard: Timer1") << true << QList<int>{1} << "49536";
        QTest::newRow("keyboard: Timer1, then Timer0") << true << QList<int>{1, 0} << "6";
    }

    void optionSetsTimerNumber() {
        QFETCH(bool, keyboard);
        QFETCH(QList<int>, choices);
        QFETCH(QString, preload);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.window()));
        for (int choice : choices) {
            if (keyboard) {
                QRadioButton* current = window.timerOption(choice == 1 ? 0 : 1);
                current->setFocus();
                QTest::keyClick(current, choice == 1 ? Qt::Key_Down : Qt::Key_Up);
                QVERIFY(window.timerOption(choice)->isChecked());
            } else {
                window.chooseTimer(choice);
            }
        }
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(window.results().last(), preload);
    }

    // The last chosen mode decides, by mouse or by keyboard, as with the timer.
    void optionSetsTheMode_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QList<TimerMode>>("choices");
        QTest::addColumn<QString>("value");
        QTest::newRow("mouse: compare") << false << QList<TimerMode>{TimerMode::Compare} << "249";
        QTest::newRow("mouse: compare, then overflow")
            << false << QList<TimerMode>{TimerMode::Compare, TimerMode::Overflow} << "6";
        QTest::newRow("keyboard: compare") << true << QList<TimerMode>{TimerMode::Compare} << "249";
        QTest::newRow("keyboard: compare, then overflow")
            << true << QList<TimerMode>{TimerMode::Compare, TimerMode::Overflow} << "6";
    }

    void optionSetsTheMode() {
        QFETCH(bool, keyboard);
        QFETCH(QList<TimerMode>, choices);
        QFETCH(QString, value);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.window()));
        for (TimerMode choice : choices) {
            if (keyboard) {
                const bool toCompare = choice == TimerMode::Compare;
                QRadioButton* current =
                    window.modeOption(toCompare ? TimerMode::Overflow : TimerMode::Compare);
                current->setFocus();
                QTest::keyClick(current, toCompare ? Qt::Key_Down : Qt::Key_Up);
                QVERIFY(window.modeOption(choice)->isChecked());
            } else {
                window.chooseMode(choice);
            }
        }
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(window.results().last(), value);
    }

    // Ticking the beeper or choosing a timer or a mode changes nothing until
    // the press: the results, their captions and the chip's line describe
    // the last press.
    void choicesWaitForThePress() {
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QStringList results = window.results();
        const QString program = window.code()->toPlainText();
        const QString line = window.chipLine()->text();
        QVERIFY(window.chipLine()->isVisible());
        window.chooseTimer(1);
        window.chooseMode(TimerMode::Compare);
        window.setBeeper(true);
        QCOMPARE(window.results(), results);
        QCOMPARE(window.code()->toPlainText(), program);
        QCOMPARE(window.valueCaption()->text(), QStringLiteral("Timervorgabewert:"));
        QCOMPARE(window.chipLine()->text(), line);
        QVERIFY(window.chipLine()->isVisible());

        window.press();
        QCOMPARE(window.valueCaption()->text(), QStringLiteral("Vergleichswert:"));
        QVERIFY(!window.chipLine()->isVisible());
        QCOMPARE(recorder.texts(), QStringList{});
    }

    void secondPressGivesOneProgram() {
        MessageRecorder recorder;
        ShownTimer window;
        window.chooseTimer(1);
        window.press();
        const QString first = window.code()->toPlainText();
        window.press();
        QCOMPARE(window.code()->toPlainText(), first);
        QCOMPARE(window.code()->toPlainText(), shownProgram({1, 256, 16000000, 3036, false}));
    }

    // A new program replaces the last as a new text would, whatever the user
    // did in the field: no undo back to the old one, cursor and view at the start.
    void newProgramStartsAtTheTop() {
        MessageRecorder recorder;
        ShownTimer window;
        window.chooseTimer(1);
        window.press();
        QPlainTextEdit* code = window.code();
        code->moveCursor(QTextCursor::End);
        QTest::keyClicks(code, QStringLiteral("x"));  // the field may be typed in
        code->horizontalScrollBar()->setValue(code->horizontalScrollBar()->maximum());
        QVERIFY(code->verticalScrollBar()->value() > 0);
        QVERIFY(code->document()->isUndoAvailable());

        window.setCount(QStringLiteral("1000"));
        window.press();
        const TimerSearchResult found = FindTimerSetting(16, 1000, 1);
        const TimerCandidate& chosen = found.candidates.at(static_cast<std::size_t>(found.chosen));
        QCOMPARE(code->toPlainText(),
                 shownProgram({1, chosen.prescaler, found.crystalHz, chosen.preload, false}));
        QCOMPARE(code->textCursor().position(), 0);
        QCOMPARE(code->verticalScrollBar()->value(), 0);
        QCOMPARE(code->horizontalScrollBar()->value(), 0);
        QVERIFY(!code->document()->isUndoAvailable());
    }

    // The scroll bars are redrawn when the program's size changes, and not
    // when a program of the same size replaces the last: drawing them makes
    // Qt's raster engine hand their long lines to its fill threads and wait.
    void sameSizedProgramLeavesTheScrollBars() {
        MessageRecorder recorder;
        ShownTimer window;
        QPlainTextEdit* code = window.code();
        PaintCounter scrollBars({code->horizontalScrollBar(), code->verticalScrollBar()});
        window.chooseTimer(1);
        scrollBars.settle();
        window.press();
        QVERIFY(scrollBars.settle() > 0);  // from the empty field to a program
        const QStringList first = window.results();
        window.setCount(QStringLiteral("1000"));
        window.press();
        QVERIFY(window.results() != first);
        QCOMPARE(scrollBars.settle(), 0);
    }

    // A key typed into a field redraws the field alone, not the frame around
    // it with its caption.
    void typingRedrawsTheFieldAlone_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("crystal") << QStringLiteral("ComboQuarz");
        QTest::newRow("interrupt count") << QStringLiteral("txtIntAnzahl");
    }
    void typingRedrawsTheFieldAlone() {
        QFETCH(QString, field);
        ShownTimer window;
        auto* typedInto = window.control<QWidget>(field);
        auto* combo = qobject_cast<QComboBox*>(typedInto);
        QLineEdit* edit =
            combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(typedInto);
        QVERIFY(edit != nullptr);
        PaintCounter fieldDrawn({edit});
        PaintCounter frameDrawn({window.control<QGroupBox>(QStringLiteral("Frame1"))});
        fieldDrawn.settle();
        frameDrawn.settle();
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), before + u'5');
        QVERIFY(fieldDrawn.settle() > 0);
        QCOMPARE(frameDrawn.settle(), 0);
    }

    // The four figures are drawn while the click is handled; the listing,
    // which takes longer to lay out and draw, only with Qt's next redraw.
    void figuresAreDrawnBeforeTheListing() {
        MessageRecorder recorder;
        ShownTimer window;
        std::vector<std::unique_ptr<PaintCounter>> figures;
        for (QLabel* label : window.resultLabels()) {
            figures.push_back(std::make_unique<PaintCounter>(QList<QObject*>{label}));
        }
        PaintCounter listing({window.code()->viewport()});
        window.chooseTimer(1);
        for (const auto& figure : figures) {
            figure->settle();
        }
        listing.settle();

        QList<int> figuresDrawn;
        int listingDrawn = -1;
        QObject afterTheWindow;  // connected after the window's own handler
        QObject::connect(window.calculateButton(), &QPushButton::clicked, &afterTheWindow, [&] {
            for (const auto& figure : figures) {
                figuresDrawn.append(figure->sinceSettled());
            }
            listingDrawn = listing.sinceSettled();
        });
        window.press();
        QCOMPARE(recorder.messages.size(), 0);
        QCOMPARE(figuresDrawn, QList<int>({1, 1, 1, 1}));
        QCOMPARE(listingDrawn, 0);
        QVERIFY(listing.settle() > 0);
    }

    // In a desktop font twice the size, the longest interval the timer
    // reaches is wider than its label: drawn visibly cut, read whole, and
    // whole in its tooltip. The prescaler above it still fits.
    void longIntervalIsCutInALargeFont() {
        const QFont before = QApplication::font();
        QFont large = before;
        if (before.pointSizeF() > 0) {
            large.setPointSizeF(before.pointSizeF() * 2);
        } else {
            large.setPixelSize(before.pixelSize() * 2);
        }
        QApplication::setFont(large);
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(before); });
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(QStringLiteral("14,746"));
        window.setCount(QStringLiteral("0,3"));
        window.chooseTimer(1);
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});

        auto* interval = window.control<ResultLabel>(QStringLiteral("LabelAbstand"));
        QCOMPARE(interval->text(), QStringLiteral("3333312,35589312"));
        const QString problem = visibleCutProblem(interval, QString());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(hoverToolTip(interval), interval->text());
        auto* prescaler = window.control<ResultLabel>(QStringLiteral("labelteiler"));
        QCOMPARE(prescaler->shownText(), QStringLiteral("1024"));
        QCOMPARE(hoverToolTip(prescaler), QString());
    }

    // All four figures are labels that show a cut.
    void everyResultLabelShowsACut() {
        ShownTimer window;
        for (const QString& name : TimerPage::resultNames()) {
            QVERIFY2(window.window()->findChild<ResultLabel*>(name) != nullptr, qPrintable(name));
        }
    }

    // A multi-line field to read and copy the program from, without wrapping.
    void programField() {
        MessageRecorder recorder;
        ShownTimer window;
        QPlainTextEdit* code = window.code();
        QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!code->isReadOnly());

        window.chooseTimer(1);
        window.press();
        QVERIFY(!code->toPlainText().contains(QLatin1Char('\r')));
        QVERIFY(code->horizontalScrollBar()->maximum() > 0);  // long rows scroll, not wrap
        code->selectAll();
        code->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), code->toPlainText());
    }

    // Tab reaches the selected option of each group, the mode after the timer.
    void focusOrder_data() {
        QTest::addColumn<int>("timer");
        QTest::addColumn<TimerMode>("mode");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Timer0 chosen")
            << 0 << TimerMode::Overflow
            << QStringList{"ComboQuarz",    "txtIntAnzahl",         "Timerwahl_0",
                           "Betriebsart_0", "buttGeneriereCode",    "code",
                           "CheckPiepser",  "buttWeitereWerkzeuge", "ComboQuarz"};
        QTest::newRow("Timer1 chosen")
            << 1 << TimerMode::Overflow
            << QStringList{"ComboQuarz",    "txtIntAnzahl",         "Timerwahl_1",
                           "Betriebsart_0", "buttGeneriereCode",    "code",
                           "CheckPiepser",  "buttWeitereWerkzeuge", "ComboQuarz"};
        QTest::newRow("Timer1 and compare chosen")
            << 1 << TimerMode::Compare
            << QStringList{"ComboQuarz",    "txtIntAnzahl",         "Timerwahl_1",
                           "Betriebsart_1", "buttGeneriereCode",    "code",
                           "CheckPiepser",  "buttWeitereWerkzeuge", "ComboQuarz"};
    }

    void focusOrder() {
        QFETCH(int, timer);
        QFETCH(TimerMode, mode);
        QFETCH(QStringList, order);
        MessageRecorder recorder;
        ShownTimer window;
        window.chooseTimer(timer);
        window.chooseMode(mode);
        window.press();  // so that `code` holds text, which Tab must not change
        const QString program = window.code()->toPlainText();
        window.crystal()->setFocus();
        QCOMPARE(walkFocusChain(window.window(), static_cast<int>(order.size()) - 1), order);
        QCOMPARE(window.code()->toPlainText(), program);
    }

    void opensWithFocusInCrystalList() {
        ShownTimer window;
        QCOMPARE(walkFocusChain(window.window(), 0), QStringList{"ComboQuarz"});
    }

    // Return and keypad Enter press the calculate button from every input of
    // the window, once, as a click would; on the button itself they press it.
    void returnPressesCalculate_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* control : {"ComboQuarz", "txtIntAnzahl", "Timerwahl_1", "Betriebsart_0",
                                    "CheckPiepser", "buttGeneriereCode"}) {
            QTest::addRow("Return in %s", control) << control << int(Qt::Key_Return);
            QTest::addRow("keypad Enter in %s", control) << control << int(Qt::Key_Enter);
        }
    }

    void returnPressesCalculate() {
        QFETCH(QString, control);
        QFETCH(int, key);
        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(makeActive(window.window()));
        window.setCount(QStringLiteral("1000"));
        window.chooseTimer(1);
        QSignalSpy presses(window.calculateButton(), &QPushButton::clicked);
        window.control<QWidget>(control)->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedControl(), control);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(presses.size(), 1);
        QCOMPARE(window.results(), (QStringList{"1", "1000", "1000", "49536"}));
        QVERIFY(!window.code()->toPlainText().isEmpty());
        QVERIFY(!window.beeper()->isChecked());
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // In the program listing Return and Enter stay a line break: nothing is
    // calculated, although the count has changed since the last press.
    void returnInTheListingBreaksTheLine_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void returnInTheListingBreaksTheLine() {
        QFETCH(int, key);
        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(makeActive(window.window()));
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QStringList results = window.results();
        const QString program = window.code()->toPlainText();
        window.setCount(QStringLiteral("50"));
        QSignalSpy presses(window.calculateButton(), &QPushButton::clicked);
        window.code()->setFocus(Qt::TabFocusReason);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(presses.size(), 0);
        QCOMPARE(window.code()->toPlainText(), QLatin1Char('\n') + program);
        QCOMPARE(window.results(), results);
        QCOMPARE(window.count()->text(), QStringLiteral("50"));
    }

    // The button "Weitere Werkzeuge" opens the window's entries as a menu:
    // the list of all settings, disabled until a press has run the search,
    // then opened from there by the keyboard alone; and the baud table,
    // enabled from the start.
    void toolsButtonOpensTheList() {
        MessageRecorder recorder;
        ShownTimer window;
        QVERIFY(makeActive(window.window()));
        const QString entry = TimerPage::listEntryText();
        const QString baud = TimerPage::baudEntryText();
        QCOMPARE(buttonMenu(window.toolsButton()), (QStringList{entry + " (gesperrt)", baud}));

        window.setCount(QStringLiteral("1000"));
        window.press();
        QSignalSpy presses(window.calculateButton(), &QPushButton::clicked);
        QCOMPARE(buttonMenu(window.toolsButton()), (QStringList{entry, baud}));
        QVERIFY(chooseFromButtonMenu(window.toolsButton(), entry));
        QVERIFY(window.list() != nullptr);
        QCOMPARE(presses.size(), 0);
    }

    // The button lies in room of its own: it covers no other control, the
    // chip's line shown included.
    void toolsButtonCoversNothing() {
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(QStringLiteral("11,0592"));
        window.setCount(QStringLiteral("200000"));
        window.press();
        QVERIFY(window.chipLine()->isVisible());
        QCOMPARE(controlsUnder(window.toolsButton()), QStringList{});
        QVERIFY(window.window()->rect().contains(window.toolsButton()->geometry()));
    }

    void fieldsAreAnnouncedByTheirCaptions_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("crystal") << "Label1"
                                 << "ComboQuarz";
        QTest::newRow("count") << "Label2"
                               << "txtIntAnzahl";
    }

    void fieldsAreAnnouncedByTheirCaptions() {
        QFETCH(QString, label);
        QFETCH(QString, field);
        ShownTimer window;
        const QString problem =
            announcementProblem(window.control<QLabel>(label), window.control<QWidget>(field));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each result is read with its caption: labelled by it, still named by
    // the figure it shows.
    void resultsAreReadWithTheirCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("result");
        QTest::newRow("prescaler") << "Label3"
                                   << "labelteiler";
        QTest::newRow("preload or compare value") << "Label6"
                                                  << "LabelTimervorgabe";
        QTest::newRow("frequency") << "Label4"
                                   << "LabelFrequenz";
        QTest::newRow("interval") << "Label5"
                                  << "LabelAbstand";
    }
    void resultsAreReadWithTheirCaptions() {
        QFETCH(QString, caption);
        QFETCH(QString, result);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        const QString problem =
            resultCaptionProblem(window.control<QLabel>(caption), window.control<QLabel>(result));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The results of a press stand, with their captions and the chip's line
    // where it shows, in a notification that only a screen reader meets: it
    // has no size.
    void pressPutsTheResultsInANotification_data() {
        QTest::addColumn<TimerMode>("mode");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<bool>("chipLine");
        QTest::newRow("overflow, with the chip's line")
            << TimerMode::Overflow
            << QStringLiteral(
                   "Verwendeter Prescaler (Teiler): 64; Timervorgabewert: 6; "
                   "Genauest mögliche Frequenz in Hz: 1000; "
                   "Interrupt erfolgt im Abstand von (in us): 1000")
            << true;
        QTest::newRow("compare, no chip's line")
            << TimerMode::Compare
            << QStringLiteral(
                   "Verwendeter Prescaler (Teiler): 64; Vergleichswert: 249; "
                   "Genauest mögliche Frequenz in Hz: 1000; "
                   "Interrupt erfolgt im Abstand von (in us): 1000")
            << false;
    }
    void pressPutsTheResultsInANotification() {
        QFETCH(TimerMode, mode);
        QFETCH(QString, figures);
        QFETCH(bool, chipLine);
        MessageRecorder recorder;
        ShownTimer window;
        auto* said = window.control<QLabel>("LabelErgebnisAnsage");
        QVERIFY(!said->isVisible());
        window.setCount(QStringLiteral("1000"));
        window.chooseMode(mode);
        window.press();
        QVERIFY(said->isVisible());
        QVERIFY(said->size().isEmpty());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(said);
        QCOMPARE(reader->role(), QAccessible::Notification);
        QCOMPARE(window.chipLine()->isVisible(), chipLine);
        const QString chip =
            QStringLiteral("; Hinweis zum Chip: ") + window.chipLine()->text().simplified();
        QCOMPARE(reader->text(QAccessible::Name), chipLine ? figures + chip : figures);
    }

    // A baud rate that does not work with the crystal is heard with the
    // results, its line last.
    void announcementEndsWithTheBaudLine() {
        MessageRecorder recorder;
        ShownTimer window;
        window.setCrystal(QStringLiteral("1"));
        window.setCount(QStringLiteral("1000"));
        window.chooseMode(TimerMode::Compare);
        window.press();
        QVERIFY(window.baudLine()->isVisible());
        const QString said =
            QAccessible::queryAccessibleInterface(window.control<QLabel>("LabelErgebnisAnsage"))
                ->text(QAccessible::Name);
        const QString baud =
            QStringLiteral("; Hinweis zur Baudrate: ") + window.baudLine()->text().simplified();
        QVERIFY2(said.startsWith(QStringLiteral("Verwendeter Prescaler (Teiler): ")),
                 qPrintable(said));
        QVERIFY2(said.endsWith(baud), qPrintable(said));
    }

    // Each press with results has them announced once, the same results
    // again too, and so is a row taken from the list; a press that ends in
    // an error announces none.
    void resultsAreAnnounced() {
        BRISKO_REQUIRE_ACCESSIBILITY_EVENTS();
        MessageRecorder recorder;
        ShownTimer window;
        AccessibilityEvents events;
        const QString said = QStringLiteral("LabelErgebnisAnsage");
        window.setCount(QStringLiteral("1000"));
        QCOMPARE(events.shownCount(said), 0);
        window.press();
        QCOMPARE(events.shownCount(said), 1);
        window.press();
        QCOMPARE(events.shownCount(said), 2);
        frmTimerListe* list = window.openListByShortcut();
        QVERIFY(list != nullptr);
        const TimerListPage page(list);
        page.goToRow(page.rowOf(1, 8));
        page.pressKey(Qt::Key_Return);
        QTRY_COMPARE(window.list(), nullptr);
        QCOMPARE(events.shownCount(said), 3);
        QVERIFY(QAccessible::queryAccessibleInterface(window.control<QLabel>(said))
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Verwendeter Prescaler (Teiler): 8;")));
        window.setCount(QStringLiteral("0"));
        window.press();
        QCOMPARE(recorder.texts().size(), 1);
        QCOMPARE(events.shownCount(said), 3);
    }

    void controlsAreAnnouncedByTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("button") << "buttGeneriereCode"
                                << "Berechne und erzeuge Programmcode";
        QTest::newRow("Timer0") << "Timerwahl_0"
                                << "Timer0 (8-Bit Timer)";
        QTest::newRow("Timer1") << "Timerwahl_1"
                                << "Timer1 (16-Bit Timer)";
        QTest::newRow("beeper") << "CheckPiepser"
                                << "Ton in der halben Frequenz ausgeben";
        QTest::newRow("program by its frame") << "code"
                                              << "Generierter Programmcode";
        QTest::newRow("overflow mode") << "Betriebsart_0"
                                       << "Überlauf (Timervorgabe)";
        QTest::newRow("compare mode") << "Betriebsart_1"
                                      << "Vergleich (CTC, genau)";
        QTest::newRow("chip line by what it is") << "LabelChip"
                                                 << "Hinweis zum Chip";
        QTest::newRow("tools") << "buttWeitereWerkzeuge"
                               << "Weitere Werkzeuge";
    }

    void controlsAreAnnouncedByTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        ShownTimer window;
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(window.control<QWidget>(name));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), spoken);
    }

    // A screen reader reads what a label shows, results included.
    void labelsSpeakWhatTheyShow() {
        MessageRecorder recorder;
        ShownTimer window;
        window.chooseTimer(1);
        window.press();
        const QString problem = labelSpeakingProblem(window.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void noAccessKeys() {
        ShownTimer window;
        for (QAbstractButton* button : window.window()->findChildren<QAbstractButton*>()) {
            QVERIFY2(!button->text().contains(QLatin1Char('&')), qPrintable(button->text()));
        }
    }

    void controlNames() {
        ShownTimer window;
        for (const char* name : {"Frame1",
                                 "Label1",
                                 "ComboQuarz",
                                 "Label2",
                                 "txtIntAnzahl",
                                 "Frame2",
                                 "Timerwahl_0",
                                 "Timerwahl_1",
                                 "buttGeneriereCode",
                                 "Frame3",
                                 "Label3",
                                 "labelteiler",
                                 "Label4",
                                 "LabelFrequenz",
                                 "Label5",
                                 "LabelAbstand",
                                 "LabelTimervorgabe",
                                 "Label6",
                                 "Frame4",
                                 "code",
                                 "Label7",
                                 "CheckPiepser",
                                 "Label8",
                                 "Image1",
                                 "Frame5",
                                 "Betriebsart_0",
                                 "Betriebsart_1",
                                 "LabelChip",
                                 "buttWeitereWerkzeuge"}) {
            QCOMPARE(window.window()->findChildren<QWidget*>(QLatin1String(name)).size(), 1);
        }
    }

    void nothingClipped() {
        MessageRecorder recorder;
        ShownTimer window;
        QCOMPARE(clippedCaptions(window.window()).join(QStringLiteral(", ")), QString());
        const QStringList crowded = crowdedCaptions(window.window());
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral(", "))));
        window.chooseTimer(1);
        window.press();
        QCOMPARE(clippedCaptions(window.window()).join(QStringLiteral(", ")), QString());
        // The longest line of what the chip reaches: the program cannot keep
        // up, with a crystal of many digits.
        window.setCrystal(QStringLiteral("11,0592"));
        window.setCount(QStringLiteral("200000"));
        window.chooseTimer(0);
        window.press();
        QVERIFY(window.chipLine()->isVisible());
        QCOMPARE(clippedCaptions(window.window()).join(QStringLiteral(", ")), QString());
        window.setCount(QStringLiteral("1000"));
        window.chooseMode(TimerMode::Compare);
        window.press();
        QCOMPARE(window.valueCaption()->text(), QStringLiteral("Vergleichswert:"));
        QCOMPARE(clippedCaptions(window.window()).join(QStringLiteral(", ")), QString());
        QCOMPARE(recorder.texts(), QStringList{});
    }

    // Each figure stands on the line of its caption, also where its box
    // stands higher.
    void resultsStandOnTheirCaptionsLines_data() {
        QTest::addColumn<int>("timer");
        QTest::addColumn<TimerMode>("mode");
        QTest::newRow("Timer0, overflow") << 0 << TimerMode::Overflow;
        QTest::newRow("Timer1, overflow") << 1 << TimerMode::Overflow;
        // The value's caption reads "Vergleichswert:" then.
        QTest::newRow("Timer1, compare") << 1 << TimerMode::Compare;
    }
    void resultsStandOnTheirCaptionsLines() {
        QFETCH(int, timer);
        QFETCH(TimerMode, mode);
        MessageRecorder recorder;
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.chooseTimer(timer);
        window.chooseMode(mode);
        window.press();
        QCOMPARE(recorder.texts(), QStringList{});
        for (qsizetype i = 0; i < TimerPage::resultNames().size(); ++i) {
            const QLabel* result = window.control<QLabel>(TimerPage::resultNames()[i]);
            const QLabel* caption = window.control<QLabel>(TimerPage::captionNames()[i]);
            QCOMPARE(baselineRow(result, window.window()), baselineRow(caption, window.window()));
        }
    }

    // Centred where it fits; at 200 % on the test screen it is too wide, and
    // then it begins at the screen's left edge.
    void placedOnScreen() {
        ShownTimer window;
        const QString problem = placementProblem(window.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void pictureFillsItsArea() {
        ShownTimer window;
        auto* image = window.control<QLabel>("Image1");
        QCOMPARE(image->size(), QSize(196, 157));
        const QPixmap picture = image->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize().toSize(), image->size());
    }

    // A sighted keyboard user sees the focus on the calculate button
    // (focusNotSeen).
    void focusOnTheCalculateButtonIsSeen() {
        ShownTimer window;
        const QString notSeen = focusNotSeen(window.control<QWidget>("buttGeneriereCode"));
        QVERIFY2(notSeen.isEmpty(), qPrintable(notSeen));
    }

    // The save entry ends the program field's context menu, after Qt's own
    // entries; it is enabled from the first program on, and a press without
    // a result leaves it as it was. No menu bar: the layout stays.
    void saveEntryInTheContextMenu() {
        MessageRecorder recorder;
        ShownTimer window;
        const CodeMenu empty = openCodeMenu(window.code());
        QVERIFY(empty.opened);
        QVERIFY(empty.entries.size() > 1);
        QCOMPARE(empty.entries.last(), QStringLiteral("Programm speichern unter …"));
        QCOMPARE(empty.saveShortcut, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(!empty.saveEnabled);

        window.press();  // 1 per second is too slow for Timer0: no program
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(!openCodeMenu(window.code()).saveEnabled);

        window.setCount(QStringLiteral("1000"));
        window.press();
        const CodeMenu withProgram = openCodeMenu(window.code());
        QCOMPARE(withProgram.entries, empty.entries);
        QVERIFY(withProgram.saveEnabled);

        window.setCount(QStringLiteral("1"));
        window.press();  // no program again; the last one stays to be saved
        QCOMPARE(recorder.messages.size(), 2);
        QVERIFY(openCodeMenu(window.code()).saveEnabled);

        QVERIFY(window.window()->findChildren<QMenuBar*>().isEmpty());
        QCOMPARE(window.window()->size(), kWindowSize);
    }

    // A screen reader hears the window's entries with their shortcuts, as
    // the menus show them: the window's menu from a result's caption, and
    // the program field's.
    void entriesAreHeardWithTheirShortcut_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("timer list") << "Label3"
                                    << "Alle Timereinstellungen …"
                                    << "Strg+T";
        QTest::newRow("baud rates") << "Label1"
                                    << "Baudraten für diesen Quarz …"
                                    << "Strg+B";
        QTest::newRow("save") << "code"
                              << "Programm speichern unter …"
                              << "Strg+S";
    }
    void entriesAreHeardWithTheirShortcut() {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QFETCH(QString, shortcut);
        // As the program does before a tool window opens: Qt's German texts
        // name the keys.
        useGermanTranslations();
        ShownTimer window;
        QWidget* target =
            control == u"code" ? window.code()->viewport() : window.control<QWidget>(control);
        const OpenedMenu opened = rightClickOpenedMenu(target);
        const auto heard = std::find_if(opened.heard.begin(), opened.heard.end(),
                                        [&entry](const HeardEntry& e) { return e.name == entry; });
        QVERIFY2(heard != opened.heard.end(), qPrintable(opened.entries.join(u'|')));
        QCOMPARE(heard->description, shortcut);
        QCOMPARE(heard->accelerator, shortcut);
        QCOMPARE(heard->keyBindings, QStringList{shortcut});
        QVERIFY(heard->inThisMenu);
    }

    // Ctrl+S saves from wherever the focus is, once there is a program, and
    // types nothing into the field that has the focus.
    void ctrlSSaves_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("program field") << "code";
        QTest::newRow("interrupt count") << "txtIntAnzahl";
        QTest::newRow("crystal") << "ComboQuarz";
        QTest::newRow("button") << "buttGeneriereCode";
    }

    void ctrlSSaves() {
        QFETCH(QString, focus);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("x.bas"));
        MessageRecorder recorder;
        SaveDialogAnswerer answerer(path);
        ShownTimer window;
        window.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.window()));
        const auto ctrlS = [&] {
            window.control<QWidget>(focus)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        };

        ctrlS();
        QCOMPARE(answerer.questions.size(), 0);  // nothing to save yet

        window.setCount(QStringLiteral("1000"));
        window.press();
        ctrlS();
        QCOMPARE(answerer.questions.size(), 1);
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(readBytes(path), savedProgram({0, 64, 16000000, 6, false}));
        QCOMPARE(window.count()->text(), QStringLiteral("1000"));
        QCOMPARE(window.crystal()->currentText(), QStringLiteral("16"));
        QCOMPARE(window.code()->toPlainText(), shownProgram({0, 64, 16000000, 6, false}));
    }

    // Before the first save, and after one into a folder that is gone, the
    // dialog opens where users of the system keep what they save: their
    // Documents folder on Windows, not the profile folder above it; the home
    // folder elsewhere.
    void firstSaveOpensInTheSystemsFolder() {
        const bool windows = QSysInfo::productType() == u"windows";
        const QString home = QDir::homePath();
        const QString expected =
            windows ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : home;
        QVERIFY2(QFileInfo(expected).isDir(), qPrintable(expected));
        if (windows) {
            QVERIFY(QFileInfo(expected) != QFileInfo(home));
        }
        MessageRecorder recorder;
        SaveDialogAnswerer answerer;  // cancels
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        window.save();
        QCOMPARE(answerer.questions.size(), 1);
        QCOMPARE(QFileInfo(answerer.questions.front().suggestion).absolutePath(),
                 QFileInfo(expected).absoluteFilePath());
    }

    // The dialog offers a name made of the setting of the program, not of
    // what the fields show later; a cancelled dialog saves nothing.
    void suggestsANameFromTheSetting_data() {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("timer");
        QTest::addColumn<TimerMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("16 MHz, 1000/s, Timer0")
            << "16"
            << "1000" << 0 << TimerMode::Overflow << "timer0_16MHz_1000Hz.bas";
        QTest::newRow("16 MHz, 1/s, Timer1")
            << "16"
            << "1" << 1 << TimerMode::Overflow << "timer1_16MHz_1Hz.bas";
        QTest::newRow("decimal comma in the crystal")
            << "3,6864"
            << "1000" << 0 << TimerMode::Overflow << "timer0_3.6864MHz_1000Hz.bas";
        QTest::newRow("typed 2.5")
            << "14,746"
            << "2.5" << 1 << TimerMode::Overflow << "timer1_14.746MHz_2.5Hz.bas";
        QTest::newRow("typed 1.000 is 1")
            << "16"
            << "1.000" << 1 << TimerMode::Overflow << "timer1_16MHz_1Hz.bas";
        QTest::newRow("compare mode, Timer1")
            << "16"
            << "1000" << 1 << TimerMode::Compare << "timer1_16MHz_1000Hz_ctc.bas";
        QTest::newRow("compare mode, typed 2.5")
            << "14,746"
            << "2.5" << 1 << TimerMode::Compare << "timer1_14.746MHz_2.5Hz_ctc.bas";
    }

    void suggestsANameFromTheSetting() {
        QFETCH(QString, crystal);
        QFETCH(QString, count);
        QFETCH(int, timer);
        QFETCH(TimerMode, mode);
        QFETCH(QString, name);
        MessageRecorder recorder;
        SaveDialogAnswerer answerer;  // cancels
        ShownTimer window;
        window.setCrystal(crystal);
        window.setCount(count);
        window.chooseTimer(timer);
        window.chooseMode(mode);
        window.press();
        window.setCount(QStringLiteral("5"));
        window.chooseTimer(1 - timer);
        window.chooseMode(mode == TimerMode::Compare ? TimerMode::Overflow : TimerMode::Compare);
        window.save();

        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(answerer.questions.size(), 1);
        const SaveFileQuestion& question = answerer.questions.front();
        QCOMPARE(question.title, QStringLiteral("Programm speichern unter"));
        QCOMPARE(question.filter, QStringLiteral("BASCOM-AVR-Programme (*.bas)"));
        QCOMPARE(question.defaultSuffix, QStringLiteral("bas"));
        const QFileInfo suggestion(question.suggestion);
        QCOMPARE(suggestion.fileName(), name);
        QVERIFY2(suggestion.isAbsolute() && QFileInfo(suggestion.absolutePath()).isDir(),
                 qPrintable(question.suggestion));
    }

    // The folder of the last save comes back in the next question, also in
    // a new window; a failed save does not change it.
    void suggestsTheFolderOfTheLastSave() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MessageRecorder recorder;
        SaveDialogAnswerer answerer(folder.filePath(QStringLiteral("erstes.bas")));
        {
            ShownTimer first;
            first.setCount(QStringLiteral("1000"));
            first.press();
            first.save();
        }
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("erstes.bas"))));

        ShownTimer second;
        second.chooseTimer(1);
        second.press();
        answerer.answer = folder.filePath(QStringLiteral("fehlt/x.bas"));
        second.save();
        QCOMPARE(recorder.messages.size(), 1);
        answerer.answer.clear();
        second.save();
        QCOMPARE(answerer.questions.size(), 3);
        for (qsizetype i : {1, 2}) {
            QCOMPARE(QFileInfo(answerer.questions[i].suggestion).absoluteFilePath(),
                     QDir(folder.path()).filePath(QStringLiteral("timer1_16MHz_1Hz.bas")));
        }
    }

    // The file holds the program exactly as generated, row by row, in
    // Windows-1252 with CR LF and without a byte order mark, also when the
    // user has typed into the field since.
    void savedFileIsTheProgramInWindows1252_data() {
        QTest::addColumn<int>("timer");
        QTest::addColumn<bool>("beeper");
        QTest::addColumn<bool>("typedInto");
        QTest::addColumn<TimerSetup>("setup");
        QTest::newRow("Timer0") << 0 << false << false << TimerSetup{0, 64, 16000000, 6, false};
        QTest::newRow("Timer0, beeper")
            << 0 << true << false << TimerSetup{0, 64, 16000000, 6, true};
        QTest::newRow("Timer1") << 1 << false << false << TimerSetup{1, 1, 16000000, 49536, false};
        QTest::newRow("Timer1, beeper")
            << 1 << true << false << TimerSetup{1, 1, 16000000, 49536, true};
        QTest::newRow("typed into the field")
            << 1 << true << true << TimerSetup{1, 1, 16000000, 49536, true};
        QTest::newRow("Timer0, compare")
            << 0 << false << false
            << TimerSetup{0, 64, 16000000, 0, false, TimerMode::Compare, 249};
        QTest::newRow("Timer1, compare, beeper")
            << 1 << true << false << TimerSetup{1, 1, 16000000, 0, true, TimerMode::Compare, 15999};
    }

    void savedFileIsTheProgramInWindows1252() {
        QFETCH(int, timer);
        QFETCH(bool, beeper);
        QFETCH(bool, typedInto);
        QFETCH(TimerSetup, setup);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("timer.bas"));
        QVERIFY(writeBytes(path, "alter Inhalt\r\n"));  // an existing file is replaced
        MessageRecorder recorder;
        SaveDialogAnswerer answerer(path);
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.chooseTimer(timer);
        window.chooseMode(setup.mode);
        window.setBeeper(beeper);
        window.press();
        if (typedInto) {
            window.code()->moveCursor(QTextCursor::End);
            QTest::keyClicks(window.code(), QStringLiteral("Zusatz"));
        }
        window.save();
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(entries(folder.path()), QStringList{"timer.bas"});

        const QByteArray saved = readBytes(path);
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> rows = crlfRows(saved);
        const QList<QByteArray> generated = crlfRows(QByteArray::fromStdString(makecode(setup)));
        QCOMPARE(rows.size(), beeper ? 81 : 74);
        QCOMPARE(rows.size(), generated.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QVERIFY2(
                rows[i] == QByteArray::fromStdString(ToWindows1252(generated[i].toStdString())),
                qPrintable(QStringLiteral("row %1: %2").arg(i + 1).arg(rows[i].toHex(' '))));
        }
        QCOMPARE(saved, savedProgram(setup));
        QVERIFY(saved.contains("' Timer Beispiel f\xFCr das universelle Controllerboard\r\n"));
    }

    // A save that fails says so in the program's message box, naming the
    // file and the reason, and leaves nothing behind; the window goes on
    // working. Each way a save can fail is made in atomic_save_test; this
    // one shows that the window reports what the save found.
    void failedSaveIsReported() {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString missing = temporary.filePath(QStringLiteral("fehlt"));
        const QString target = missing + QStringLiteral("/x.bas");
        MessageRecorder recorder;
        SaveDialogAnswerer answerer(target);
        ShownTimer window;
        window.setCount(QStringLiteral("1000"));
        window.press();
        window.save();

        QCOMPARE(recorder.messages.size(), 1);
        const ShownMessage& message = recorder.messages.front();
        QCOMPARE(message.text, shownText(SaveFailedMessage(
                                   QDir::toNativeSeparators(target).toStdString(),
                                   {.problem = IoProblem::MissingFolder,
                                    .detail = QDir::toNativeSeparators(missing).toStdString()})));
        QCOMPARE(message.title, QStringLiteral("Brisko"));
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QVERIFY(message.modal);
        QCOMPARE(entries(temporary.path()), QStringList{});

        // The window goes on: a press, and a save to a folder that takes it.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        answerer.answer = elsewhere.filePath(QStringLiteral("x.bas"));
        window.chooseTimer(1);
        window.press();
        window.save();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(readBytes(answerer.answer), savedProgram({1, 1, 16000000, 49536, false}));
    }
};

QTEST_MAIN(TestFrmTimer)
#include "tst_frmTimer.moc"

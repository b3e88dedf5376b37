// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Hours of use in a minute: each tool window is opened through the start
// window, used and closed a thousand times, the timer window in both of its
// modes; now and then its dialog is opened, used, and closed or taken from,
// and the timer's program is saved into a temporary folder. Every closed
// window and dialog must really be gone, the number of widgets must come back
// to where it was, and the process's resident memory must stay flat.
//
//   BRISKO_SOAK_CYCLES=<n>  cycles after the warm-up (default 1000)
//   BRISKO_LEAK_CANARY=1    leaks one timer window on purpose (leakCanary), so
//                           that scripts/leaks.sh can show that a leak of the
//                           program's own is reported

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "controls.h"
#include "core/divider_design_press.h"
#include "core/divider_press.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_setting_list.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "divider_page.h"
#include "file_bytes.h"
#include "main_page.h"
#include "process_memory.h"
#include "timer_page.h"
#include "tool_window_access.h"
#include "ui/frmMain.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTimer.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define BRISKO_UNDER_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
#define BRISKO_UNDER_VALGRIND() false
#endif

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

constexpr int kDefaultCycles = 1000;
constexpr int kWarmUpCycles = 50;
// The dialogs and the save come in every seventh cycle: in every cycle they
// would double the soak's time, which under Wine must stay well inside
// CTest's 600 s. Seven shares no factor with the other choices of a cycle
// (the crystal, the timer, the beeper), so they all come with them.
constexpr int kDialogCycle = 7;

// The bound on the growth of resident memory over the measured cycles. A
// loaded and shown timer window holds about 1.3 MB of heap (its controls, the
// decoded photograph and the window's backing store; timerWindowCost measures
// it), so a window kept alive in one cycle of a hundred adds about 13 MB over
// a thousand cycles, and even a leak of 2 KB per cycle breaks the bound. What
// may still move after the warm-up is malloc's arrangement of free blocks and
// Qt's caches of glyphs and styled pixmaps, which fill during the warm-up and
// are bounded: well below 2 MB. Smaller leaks, which resident memory cannot
// show, are caught by the exact count of widgets here and by scripts/leaks.sh.
constexpr std::int64_t kGrowthBound = 2 * 1024 * 1024;

bool addressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Under AddressSanitizer freed blocks wait in a quarantine and under Valgrind
// the process is an emulation: resident memory measures nothing there. Leaks
// are then LeakSanitizer's and memcheck's to find.
bool memoryIsMeasurable() {
    return !addressSanitizer() && !BRISKO_UNDER_VALGRIND();
}

double kib(std::int64_t bytes) {
    return static_cast<double>(bytes) / 1024.0;
}

// The event loop's share between user events, deleting closed windows included.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt's queue of posted events keeps its buffer when it empties, with the
// receivers of delivered events still in it; to a leak checker those stale
// words still reach a window that was lost. Later events overwrite them, as
// they would in a program that runs on.
void overwriteStaleEventReceivers() {
    QObject scratch;
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::postEvent(&scratch, new QEvent(QEvent::User));
    }
    QCoreApplication::sendPostedEvents(&scratch, QEvent::User);
}

// The offscreen platform says on every show that it cannot raise a window.
QtMessageHandler g_previousMessageHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        g_previousMessageHandler(type, context, message);
    }
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private:
    // The rows taken from the list of all settings: overflow, compare.
    std::array<int, 2> takenRows_{};

    // Ctrl+S, answered with the file `answerer` names, which holds something
    // else first: the name offered must be the core's for `program`, and the
    // file must then hold its text as the core generated it, which is the
    // program `code` shows.
    void saveProgram(const TimerPage& timer, SaveDialogAnswerer& answerer,
                     const TimerProgram& program) {
        QCOMPARE(timer.code()->toPlainText(),
                 fromStd(program.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(writeBytes(answerer.answer, "alter Inhalt\r\n"));
        answerer.questions.clear();
        QVERIFY(timer.saveByShortcut());
        QCOMPARE(answerer.questions.size(), 1);
        QCOMPARE(QFileInfo(answerer.questions.front().suggestion).fileName(),
                 fromStd(program.fileName));
        QCOMPARE(readBytes(answerer.answer), savedBytes(program.text));
    }

    // Whether the window shows `setting`, as a press or a row taken of timer
    // `timerNumber` in `mode` shows it: the options, the figures, the caption
    // of the value, the chip's line and the program.
    static bool showsSetting(const TimerPage& timer, std::uint8_t timerNumber, TimerMode mode,
                             const TimerFigures& figures, const std::string& chipNote,
                             const TimerProgram& program) {
        const QString note = fromStd(chipNote).replace(u'\r', u'\n');
        return timer.timerOption(timerNumber)->isChecked() && timer.modeOption(mode)->isChecked() &&
               timer.results() == QStringList{fromStd(figures.teiler), fromStd(figures.frequenz),
                                              fromStd(figures.abstand),
                                              fromStd(figures.timervorgabe)} &&
               timer.valueCaption()->text() == (mode == TimerMode::Compare
                                                    ? QStringLiteral("Vergleichswert:")
                                                    : QStringLiteral("Timervorgabewert:")) &&
               timer.chipLine()->text() == note &&
               timer.chipLine()->isVisibleTo(timer.window()) == !note.isEmpty() &&
               timer.code()->toPlainText() ==
                   fromStd(program.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    // The list of all settings after `press`, which ran the search: opened
    // by Ctrl+T or from the menu; then a row that can be taken, of the other
    // timer where it has one, in the press's mode or in the other one by
    // turns, taken by Enter, a double click or "Übernehmen", or the list
    // closed by Escape or "Schließen". The program that the window then
    // shows, or none when the list was closed.
    std::optional<TimerProgram> useTimerList(const TimerPage& timer, const TimerPressInput& press,
                                             int use) {
        frmTimerListe* list = use % 2 == 0 ? timer.openListByShortcut() : timer.openListFromMenu();
        if (list == nullptr) {
            QTest::qFail("the list of all timer settings did not open", __FILE__, __LINE__);
            return std::nullopt;
        }
        const TimerListPage page(list);
        const std::vector<TimerSettingRow> rows = ListTimerSettings(press);
        if (page.grid()->rowCount() != static_cast<int>(rows.size())) {
            QTest::qFail("the list does not have the core's rows", __FILE__, __LINE__);
            return std::nullopt;
        }
        // The way of taking or closing goes by `use` % 5, and the mode
        // changes every five uses, so that every way meets both modes.
        const TimerMode otherMode =
            press.mode == TimerMode::Compare ? TimerMode::Overflow : TimerMode::Compare;
        const TimerMode wantedMode = (use / 5) % 2 == 0 ? press.mode : otherMode;
        const auto fits = [&](const TimerSettingRow& candidate) {
            return (candidate.mode == wantedMode ? 2 : 0) +
                   (candidate.timerNumber != press.timerNumber ? 1 : 0);
        };
        int row = -1;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].choosable &&
                (row < 0 || fits(rows[r]) >= fits(rows[static_cast<std::size_t>(row)]))) {
                row = static_cast<int>(r);
            }
        }
        const QStringList before = timer.results();
        const int way = use % 5;
        if (row < 0 || way >= 3) {
            if (way % 2 == 0) {
                page.pressKey(Qt::Key_Escape);
            } else {
                QTest::mouseClick(page.closeButton(), Qt::LeftButton);
            }
            settle();
            if (timer.list() != nullptr || timer.results() != before) {
                QTest::qFail("closing the list changed the window, or left the list open", __FILE__,
                             __LINE__);
            }
            return std::nullopt;
        }
        if (way == 0) {
            page.goToRow(row);
            page.pressKey(Qt::Key_Return);
        } else if (way == 1) {
            page.doubleClickRow(row);
        } else {
            page.clickRow(row);
            QTest::mouseClick(page.takeButton(), Qt::LeftButton);
        }
        settle();
        const TimerSettingRow& taken = rows[static_cast<std::size_t>(row)];
        // The row shows as a press with its timer and its mode would, had
        // the search chosen its prescaler.
        TimerPressInput input = press;
        input.timerNumber = taken.timerNumber;
        input.mode = taken.mode;
        const std::optional<TimerCandidateSetting> choice =
            ChooseTimerCandidate(input, taken.prescaler);
        if (timer.list() != nullptr || !choice ||
            !showsSetting(timer, taken.timerNumber, taken.mode, choice->figures, choice->chipNote,
                          choice->program)) {
            QTest::qFail("the window does not show the row taken from the list", __FILE__,
                         __LINE__);
            return std::nullopt;
        }
        ++takenRows_[taken.mode == TimerMode::Compare ? 1 : 0];
        return choice->program;
    }

    // After `press`: its program saved, when it showed a setting; the list of
    // all settings used, when the press ran the search, and a program taken
    // from it saved. `use` counts these uses and picks the ways.
    void saveAndUseTimerList(const TimerPage& timer, SaveDialogAnswerer& answerer,
                             const TimerPressInput& press, int use) {
        const TimerPressResult result = RunTimerPress(press);
        if (const TimerSetting* setting = result.setting()) {
            QVERIFY2(showsSetting(timer, press.timerNumber, press.mode, setting->figures,
                                  setting->chipNote, setting->program),
                     "the window does not show the press's setting");
            saveProgram(timer, answerer, setting->program);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        if (!timer.listEntry()->isEnabled()) {
            return;
        }
        const std::optional<TimerProgram> taken = useTimerList(timer, press, use);
        if (taken && !QTest::currentTestFailed()) {
            saveProgram(timer, answerer, *taken);
        }
    }

    // One use of the timer window: a fresh load, a setting that depends on
    // the cycle, the mode included, a press that shows a setting or a
    // message, the program saved, the list of all settings used, an error
    // press, and the close box.
    void timerCycle(frmMain& start, MessageRecorder& recorder, SaveDialogAnswerer& answerer,
                    int cycle) {
        MainPage(&start).openTimer();
        QPointer<frmTimer> window = launcher::timerWindow();
        QVERIFY(window);
        const TimerPage timer(window);
        QCOMPARE(timer.count()->text(), QStringLiteral("1"));  // freshly loaded
        QVERIFY(timer.code()->toPlainText().isEmpty());
        QVERIFY(timer.modeOption(TimerMode::Overflow)->isChecked());

        timer.crystal()->setCurrentIndex(cycle % 10);
        timer.chooseTimer(cycle % 2);
        // The mode by pairs of cycles, so that both timers meet both modes.
        const TimerMode mode = (cycle / 2) % 2 == 0 ? TimerMode::Overflow : TimerMode::Compare;
        timer.chooseMode(mode);
        if (cycle % 3 == 0) {
            QTest::mouseClick(timer.beeper(), Qt::LeftButton);
        }
        timer.setCount(QString::number(10 + (cycle * 37) % 5000));
        recorder.messages.clear();
        timer.press();
        QVERIFY(!timer.code()->toPlainText().isEmpty() || !recorder.messages.isEmpty());

        if (cycle % kDialogCycle == 0) {
            const TimerPressInput press{.quarz = toStd(timer.crystal()->currentText()),
                                        .intAnzahl = toStd(timer.count()->text()),
                                        .timerNumber = static_cast<std::uint8_t>(cycle % 2),
                                        .beeper = timer.beeper()->isChecked(),
                                        .mode = mode};
            saveAndUseTimerList(timer, answerer, press, cycle / kDialogCycle);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        timer.setCount(QStringLiteral("0"));
        recorder.messages.clear();
        timer.press();
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages.front().text.contains(QLatin1String("DivisionByZero")));

        settle();
        QVERIFY(window->close());
        settle();
        QVERIFY2(window.isNull(), "a closed timer window was not deleted");
        QVERIFY(launcher::timerWindow().isNull());
    }

    // The dialog for a wanted voltage over the divider window with input
    // voltage `u`: opened by F3 or from the menu, a wanted voltage and a
    // series typed and chosen; then a pair taken by a double click, Enter or
    // "Übernehmen", which the window shows, or the dialog closed by Escape or
    // "Schließen", which leaves the window as it was.
    void useTeilerZiel(const DividerPage& divider, const QString& u, int use) {
        const DividerDesignPage dialog =
            use % 2 == 0 ? divider.openTeilerZielByKey() : divider.openTeilerZielFromMenu();
        QVERIFY(dialog.window() != nullptr);
        const QString wanted = QStringLiteral("0,%1").arg(1 + use % 9);
        typeInto(dialog.wantedVoltage(), wanted);
        const QSpinBox* series = dialog.series();
        dialog.series()->setValue(series->minimum() +
                                  use % (series->maximum() - series->minimum() + 1));
        const DividerDesignResult answer = RunDividerDesign(
            {toStd(u), toStd(wanted), toStd(dialog.seriesName()), "1000", "100000"});
        const auto* pairs = std::get_if<std::vector<DividerDesignRow>>(&answer);
        QVERIFY(pairs != nullptr);
        QCOMPARE(dialog.rows(), shownPairs(*pairs));

        const QStringList resistors = divider.resistorTexts();
        const QStringList results = divider.results();
        const int way = use % 5;
        if (way >= 3) {
            if (way == 3) {
                QTest::keyClick(dialog.wantedVoltage(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
            }
            settle();
            QVERIFY(divider.teilerZiel().window() == nullptr);
            QCOMPARE(divider.resistorTexts(), resistors);
            QCOMPARE(divider.voltage()->text(), u);
            QCOMPARE(divider.results(), results);
            return;
        }
        const int row = use % static_cast<int>(pairs->size());
        if (way == 0) {
            dialog.doubleClickRow(row);
        } else {
            dialog.clickRow(row);
            if (way == 1) {
                QTest::keyClick(dialog.pairs(), Qt::Key_Return);
            } else {
                QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
            }
        }
        settle();
        QVERIFY(divider.teilerZiel().window() == nullptr);
        const DividerPressInput felder =
            DividerDesignFields(pairs->at(static_cast<std::size_t>(row)).paar, toStd(u));
        QStringList expected;
        for (const std::string& r : felder.r) {
            expected.append(fromStd(r));
        }
        QCOMPARE(divider.resistorTexts(), expected);
        QCOMPARE(divider.voltage()->text(), u);
        QCOMPARE(divider.results(), pressResults(felder));
    }

    // The same for the divider window: results, the dialog for a wanted
    // voltage, a short circuit, an error.
    void dividerCycle(frmMain& start, MessageRecorder& recorder, int cycle) {
        MainPage(&start).openTeiler();
        QPointer<frmSpannungsteiler> window = launcher::dividerWindow();
        QVERIFY(window);
        const DividerPage divider(window);
        QCOMPARE(divider.results().front(), QStringLiteral("0"));  // fresh

        QStringList resistors;
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            resistors.append(QString::number(100 + (cycle * 13 + k * 7) % 900) +
                             QStringLiteral(".5"));
        }
        const QString u = QString::number(1 + cycle % 24);
        divider.enter(resistors, u);
        recorder.messages.clear();
        divider.press();
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(divider.results().front() != QStringLiteral("0"));
        if (cycle % kDialogCycle == 0) {
            useTeilerZiel(divider, u, cycle / kDialogCycle);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QVERIFY(recorder.messages.isEmpty());

        for (int k = 0; k < DividerPage::kResistors; ++k) {
            typeInto(divider.resistor(k), QString());
        }
        divider.press();
        typeInto(divider.resistor(2), QStringLiteral("abc"));
        divider.press();
        QCOMPARE(recorder.messages.size(), 2);  // the short circuit, then TypeMismatch

        settle();
        QVERIFY(window->close());
        settle();
        QVERIFY2(window.isNull(), "a closed divider window was not deleted");
        QVERIFY(launcher::dividerWindow().isNull());
    }

  private slots:
    void initTestCase() {
        QVERIFY(launcher::timerWindow().isNull());
        QVERIFY(launcher::dividerWindow().isNull());
        g_previousMessageHandler = qInstallMessageHandler(dropPlatformNotes);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousMessageHandler); }

    // What one loaded timer window holds on the heap: the scale for the bound.
    void timerWindowCost() {
        if (!memoryIsMeasurable()) {
            QSKIP("memory is not measurable under a sanitizer or Valgrind");
        }
        constexpr int kWindows = 20;
        {
            frmTimer warmUp;
            warmUp.show();
            settle();
        }
        settle();
        const std::int64_t before = heapInUse();
        QVERIFY2(before >= 0, "the heap in use cannot be read");
        std::vector<std::unique_ptr<frmTimer>> windows;
        for (int i = 0; i < kWindows; ++i) {
            windows.push_back(std::make_unique<frmTimer>());
            windows.back()->show();
        }
        settle();
        const std::int64_t perWindow = (heapInUse() - before) / kWindows;
        windows.clear();
        settle();
        std::printf("soak: a loaded timer window holds %.0f KiB of heap\n", kib(perWindow));
        std::fflush(stdout);
        // A window kept alive in one cycle of a hundred must break the bound.
        QVERIFY2(perWindow * (kDefaultCycles / 100) > kGrowthBound,
                 "the bound would not notice a window kept alive now and then");
    }

    void windowsComeAndGo() {
        const auto cycles =
            static_cast<int>(qEnvironmentVariableIntValue("BRISKO_SOAK_CYCLES") > 0
                                 ? qEnvironmentVariableIntValue("BRISKO_SOAK_CYCLES")
                                 : kDefaultCycles);
        const int warmUp = std::min(kWarmUpCycles, std::max(1, cycles / 4));
        frmMain start;
        start.show();
        MessageRecorder recorder;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SaveDialogAnswerer answerer(folder.filePath(QStringLiteral("timer.bas")));
        takenRows_ = {};
        settle();

        for (int cycle = 0; cycle < warmUp; ++cycle) {
            timerCycle(start, recorder, answerer, cycle);
            dividerCycle(start, recorder, cycle);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        settle();
        const qsizetype widgets = QApplication::allWidgets().size();
        const std::int64_t residentBefore = residentBytes();
        const std::int64_t heapBefore = heapInUse();
        if (memoryIsMeasurable()) {
            QVERIFY2(residentBefore >= 0 && heapBefore >= 0, "the memory in use cannot be read");
        }
        std::printf("soak: after %d warm-up cycles: resident %.0f KiB, heap in use %.0f KiB\n",
                    warmUp, kib(residentBefore), kib(heapBefore));

        for (int cycle = 1; cycle <= cycles; ++cycle) {
            timerCycle(start, recorder, answerer, warmUp + cycle);
            dividerCycle(start, recorder, warmUp + cycle);
            if (QTest::currentTestFailed()) {
                std::printf("soak: failed in cycle %d\n", cycle);
                return;
            }
            QCOMPARE(QApplication::allWidgets().size(), widgets);
            if (cycle % 200 == 0 || cycle == cycles) {
                std::printf(
                    "soak: after %4d cycles: resident %.0f KiB (%+.0f), heap %.0f KiB (%+.0f)\n",
                    cycle, kib(residentBytes()), kib(residentBytes() - residentBefore),
                    kib(heapInUse()), kib(heapInUse() - heapBefore));
                std::fflush(stdout);
            }
        }
        settle();
        const std::int64_t growth = residentBytes() - residentBefore;
        std::printf(
            "soak: %d cycles of each window: resident memory %.0f KiB -> %.0f KiB, "
            "growth %.0f KiB (bound %.0f KiB); heap in use growth %.0f KiB\n",
            cycles, kib(residentBefore), kib(residentBefore + growth), kib(growth),
            kib(kGrowthBound), kib(heapInUse() - heapBefore));
        std::printf("soak: rows taken from the list of all settings: %d overflow, %d compare\n",
                    takenRows_[0], takenRows_[1]);
        std::fflush(stdout);
        // Ten uses of the list, five in each mode, take rows of both modes:
        // the crystals and counts of these cycles have rows in both.
        if (warmUp + cycles >= 10 * kDialogCycle) {
            QVERIFY2(takenRows_[0] > 0 && takenRows_[1] > 0,
                     "the soak did not take rows of both modes from the list");
        }
        if (memoryIsMeasurable()) {
            QVERIFY2(growth < kGrowthBound, "resident memory grows with the windows opened");
        }
        overwriteStaleEventReceivers();
    }

    // Keeps one timer window from being deleted with no reference left to
    // it, as a launcher that forgot the window would. Run only on request:
    // scripts/leaks.sh expects the leak checker to report it.
    void leakCanary() {
        if (!qEnvironmentVariableIsSet("BRISKO_LEAK_CANARY")) {
            QSKIP("BRISKO_LEAK_CANARY is not set");
        }
        auto* forgotten = new frmTimer();
        forgotten->show();
        QVERIFY(QTest::qWaitForWindowExposed(forgotten));
        forgotten->hide();  // hidden, not closed: nothing deletes it
        settle();
        overwriteStaleEventReceivers();
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

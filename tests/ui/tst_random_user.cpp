// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A random user at the three windows: a seeded stream of typing, choosing,
// clicking, closing and reopening, checked after every single action. The
// expected state of each window (expected_window_state.h) follows from the
// core alone: before each press the texts in the fields are read and the core computes
// what the press must write, step by step, up to the step where an error
// stops it. After every action each field, option, result label, the caption
// of the value and the line about the chip, the program field and every
// message box must be exactly as expected. The timer window's press runs in
// the mode of its option (overflow or compare), which the user clicks or
// moves with the arrow keys; its steps are checked once more against the
// core's whole press.
//
// The user also opens the two dialogs, uses them, takes a setting or a pair
// from them or closes them: the list of all timer settings (Ctrl+T or the
// menu), the baud table of the timer window (Ctrl+B or the menu) and the
// search for a wanted voltage (F3 or the menu). While a dialog
// is open, its fields, rows and marked row are checked as well; what taking
// a row writes into its window follows from the core as a press does, in the
// row's mode, which the mode option then follows; a rate taken from the baud
// table is the program's from then on, in the listing shown, in every
// program after it and in the line about the rate. And the user saves the
// program (Ctrl+S) into a temporary folder, under a name, into a folder that
// is missing, or cancels; the file must then hold the program of the setting
// shown, byte for byte, and the name offered ends as the mode's does.
//
//   BRISKO_SEED=<n>            one run with this seed (default: a fixed seed,
//                              then one taken from the clock)
//   BRISKO_ACTIONS=<n>         actions per seed (default 2000)
//   BRISKO_ACTION_TIMEOUT=<s>  seconds one action may take before the run
//                              counts as hung (default 60)
//
// The action stream depends on the seed only, not on the number of actions:
// a failure at action #i comes back at #i with the same seed. A crash or a
// hang prints the seed, the action and the last actions before it dies
// (action_watchdog.h). What the user types comes from typed_texts.h, the ways
// of typing it into a field from field_editing.h; this file holds the run:
// the choice of each action, its doing, and the checks after it.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "action_watchdog.h"
#include "controls.h"
#include "core/baud_messages.h"
#include "core/baud_rate.h"
#include "core/calc_error.h"
#include "core/divider_design_press.h"
#include "core/divider_messages.h"
#include "core/e_series.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/timer_messages.h"
#include "core/timer_mode.h"
#include "core/timer_program.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "divider_page.h"
#include "expected_window_state.h"
#include "field_editing.h"
#include "file_bytes.h"
#include "focus_chain.h"
#include "main_page.h"
#include "paint_counter.h"
#include "timer_page.h"
#include "tool_window_access.h"
#include "typed_texts.h"
#include "ui/frmMain.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTeilerZiel.h"
#include "ui/frmTimer.h"
#include "ui/frmTimerListe.h"
#include "ui/save_folder.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

constexpr int kDefaultActions = 2000;
constexpr std::uint64_t kFixedSeed = 20240611;
constexpr int kLogSize = 20;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name).trimmed();
    if (value.isEmpty()) {
        return fallback;
    }
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok, 0);
    if (!ok) {
        qFatal("%s=%s is no number", name, value.constData());
    }
    return number;
}

// Warnings from Qt or the windows count as failures, except the offscreen
// platform's notes on what it cannot do (raise a window, grab the keyboard).
QStringList g_warnings;
QtMessageHandler g_previousMessageHandler = nullptr;

// Notes of the platform about itself, not about the program: the offscreen
// platform's list of what it does not do, and, under Wine, Qt's windows
// platform finding that Wine lacks the call that scales a window's frame per
// monitor (for every window it makes).
bool isPlatformNote(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed"));
}

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isPlatformNote(message)) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        g_warnings.append(message);
    }
    g_previousMessageHandler(type, context, message);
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

// Where a save's dialog starts: the folder of the last save in this run of
// the program while it is there, else the system's folder for it (the home
// folder, on Windows the Documents folder; tst_frmTimer holds that rule).
QString g_lastSaveFolder;

QString expectedSaveFolder() {
    return !g_lastSaveFolder.isEmpty() && QFileInfo(g_lastSaveFolder).isDir() ? g_lastSaveFolder
                                                                              : defaultSaveFolder();
}

// What one save must have done.
struct ExpectedSave {
    bool asked = false;  // whether the window asked for a name at all
    QString suggestion;
    QString path;      // the answer: empty when the user cancels
    QByteArray bytes;  // what the file must hold, when the save works
    bool written = false;
};

// ---------------------------------------------------------------------------
// One run of the random user.

class RandomUser {
  public:
    RandomUser(std::uint64_t seed, int actions) : seed_(seed), actions_(actions), dice_(seed) {}

    // Empty when every action went as expected, otherwise the failure report.
    QString run() {
        // The repaints of all windows, to show that they were drawn between
        // the actions and not just filled.
        PaintCounter paints({qApp});
        if (!folder_.isValid()) {
            return QStringLiteral("no temporary folder to save into: ") + folder_.errorString();
        }
        start_.show();
        QString problem;
        for (index_ = 1; index_ <= actions_; ++index_) {
            problem = step();
            if (!problem.isEmpty()) {
                break;
            }
        }
        closeAll();
        outcomes_[QStringLiteral("repaints")] = paints.sinceSettled();
        if (!problem.isEmpty()) {
            return report(problem);
        }
        return {};
    }

    const QMap<QString, int>& outcomes() const { return outcomes_; }

  private:
    struct Action {
        QString description;
        std::function<void()> perform;
    };

    QString step() {
        const Action action = choose();
        note(action.description);
        recorder_.messages.clear();
        expectedMessages_.clear();
        answerer_.questions.clear();
        expectedSave_.reset();
        g_warnings.clear();

        actionStarted();
        action.perform();
        // What an event loop does between two user events: repaints, layout
        // requests, the deletion of closed windows and dialogs.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString problem = check();
        actionFinished();
        return problem;
    }

    void note(const QString& description) {
        const QString line = QStringLiteral("#%1 %2").arg(index_).arg(description);
        log_.push_back(line);
        if (log_.size() > kLogSize) {
            log_.pop_front();
        }
        noteRun(QStringLiteral("random user: seed %1, action #%2 of %3; again with: "
                               "bash scripts/random-user.sh %2 %1")
                    .arg(seed_)
                    .arg(index_)
                    .arg(actions_)
                    .toUtf8());
        noteAction(line.toUtf8());
    }

    QString report(const QString& problem) const {
        QString text = QStringLiteral(
                           "random user failed with seed %1 at action #%2 of %3:\n%4\n"
                           "last actions:\n")
                           .arg(seed_)
                           .arg(index_)
                           .arg(actions_)
                           .arg(problem);
        for (const QString& line : log_) {
            text += QStringLiteral("  ") + line + u'\n';
        }
        text +=
            QStringLiteral("again with: bash scripts/random-user.sh %1 %2").arg(index_).arg(seed_);
        return text;
    }

    // --- the choice of the next action ---

    Action choose() {
        const int roll = dice_.below(100);
        if (roll < 8) {
            return launcherAction();
        }
        if (roll < 53) {
            if (!timer_) {
                return openTimer();
            }
            return timerList_ ? timerListAction() : baudTable_ ? baudTableAction() : timerAction();
        }
        if (roll < 97) {
            if (!divider_) {
                return openDivider();
            }
            return target_ ? targetAction() : dividerAction();
        }
        return Action{QStringLiteral("wait: let the event loop run"), [] { QTest::qWait(0); }};
    }

    Action launcherAction() {
        const int roll = dice_.below(100);
        if (roll < 25) {
            return openTimer();
        }
        if (roll < 50) {
            return openDivider();
        }
        // A window under its open dialog takes no close and no minimising:
        // the start window brings it to the front instead.
        if (roll < 70) {
            return timer_ && !timerList_ && !baudTable_ ? closeTimer() : openTimer();
        }
        if (roll < 90) {
            return divider_ && !target_ ? closeDivider() : openDivider();
        }
        const bool timer = dice_.percent(50);
        QWidget* window = timer ? static_cast<QWidget*>(launcher::timerWindow().data())
                                : static_cast<QWidget*>(launcher::dividerWindow().data());
        if (window == nullptr ||
            (timer ? timerList_.has_value() || baudTable_.has_value() : target_.has_value())) {
            return timer ? openTimer() : openDivider();
        }
        return Action{QStringLiteral("minimise the %1 window")
                          .arg(QLatin1String(timer ? "timer" : "divider")),
                      [window] { window->showMinimized(); }};
    }

    Action openTimer() {
        return Action{QStringLiteral("start window: press buttAVRTimer"), [this] {
                          MainPage(&start_).openTimer();
                          if (!timer_) {
                              timer_ = freshTimer();
                              kept_ = TimerKept{};
                          }
                          launched_ = launcher::timerWindow().data();
                      }};
    }

    Action openDivider() {
        return Action{QStringLiteral("start window: press buttSpannungsteiler"), [this] {
                          MainPage(&start_).openTeiler();
                          if (!divider_) {
                              divider_ = DividerView{};
                          }
                          launched_ = launcher::dividerWindow().data();
                      }};
    }

    Action closeTimer() {
        return Action{QStringLiteral("close the timer window"), [this] {
                          launcher::timerWindow()->close();
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                          timer_.reset();
                          ++outcomes_[QStringLiteral("windows closed")];
                      }};
    }

    Action closeDivider() {
        return Action{QStringLiteral("close the divider window"), [this] {
                          launcher::dividerWindow()->close();
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                          divider_.reset();
                          ++outcomes_[QStringLiteral("windows closed")];
                      }};
    }

    // Types `text` into `field`, logged as `name`; `model` gets what the field
    // must show afterwards.
    Action typeInto(const QString& name, QLineEdit* field, QString& model, const QString& text) {
        const Edit how = chooseEdit(dice_, field->text(), text);
        return Action{QStringLiteral("%1: %2 %3")
                          .arg(name, QLatin1String(editName(how)),
                               how == Edit::Clear ? QString() : quoted(text)),
                      [field, how, text, &model] { model = edit(field, how, text); }};
    }

    Action backspace(const QString& name, QLineEdit* field, QString& model) {
        const int count = dice_.between(1, 3);
        return Action{QStringLiteral("%1: End, %2 × Backspace").arg(name).arg(count),
                      [field, count, &model] {
                          QTest::keyClick(field, Qt::Key_End);
                          for (int i = 0; i < count; ++i) {
                              QTest::keyClick(field, Qt::Key_Backspace);
                          }
                          model = withoutLast(model, count);
                      }};
    }

    // A mouse click, or the space bar as a keyboard user presses a button.
    Action press(QAbstractButton* button, const QString& description,
                 const std::function<void()>& expect) {
        const bool mouse = dice_.percent(75);
        return Action{
            description + (mouse ? QStringLiteral(" (mouse)") : QStringLiteral(" (space)")),
            [button, mouse, expect] {
                expect();
                if (mouse) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    QTest::keyClick(button, Qt::Key_Space);
                }
            }};
    }

    Action timerAction() {
        const TimerPage page(launcher::timerWindow().data());
        QComboBox* crystal = page.crystal();
        QLineEdit* count = page.count();
        const int roll = dice_.below(100);
        if (roll < 22) {
            return typeInto("txtIntAnzahl", count, timer_->count, countText(dice_));
        }
        if (roll < 32) {
            return typeInto("ComboQuarz", crystal->lineEdit(), timer_->crystal, crystalText(dice_));
        }
        if (roll < 40) {
            return pickCrystal(crystal);
        }
        if (roll < 42) {
            const auto& [crystalText, countText] =
                kEdgePairs.at(dice_.below(static_cast<int>(kEdgePairs.size())));
            return Action{QStringLiteral("timer: type crystal %1 and count %2")
                              .arg(quoted(crystalText), quoted(countText)),
                          [this, crystal, count, crystalText, countText] {
                              timer_->crystal =
                                  edit(crystal->lineEdit(), Edit::Replace, crystalText);
                              timer_->count = edit(count, Edit::Replace, countText);
                          }};
        }
        if (roll < 47) {
            return dice_.percent(50)
                       ? backspace("txtIntAnzahl", count, timer_->count)
                       : backspace("ComboQuarz", crystal->lineEdit(), timer_->crystal);
        }
        if (roll < 55) {
            const int index = dice_.below(2);
            return press(page.timerOption(index),
                         QStringLiteral("timer: choose Timerwahl_%1").arg(index),
                         [this, index] { timer_->timer = index; });
        }
        if (roll < 61) {
            return chooseMode(page);
        }
        if (roll < 66) {
            return press(page.beeper(), QStringLiteral("timer: tick or clear CheckPiepser"),
                         [this] { timer_->beeper = !timer_->beeper; });
        }
        if (roll < 68) {
            QPlainTextEdit* code = page.code();
            const QString text = dice_.percent(50) ? QStringLiteral("x") : QString();
            return Action{
                QStringLiteral("timer: select all in code, %1")
                    .arg(text.isEmpty() ? QStringLiteral("delete") : QStringLiteral("type 'x'")),
                [this, code, text] {
                    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
                    if (text.isEmpty()) {
                        QTest::keyClick(code, Qt::Key_Delete);
                    } else {
                        typeKeys(code, text);
                    }
                    timer_->code = text;
                }};
        }
        if (roll < 74) {
            return openTimerList(page);
        }
        if (roll < 79) {
            return saveProgram(page);
        }
        if (roll < 82) {
            return openBaudTable(page);
        }
        return press(
            page.calculateButton(), QStringLiteral("timer: press buttGeneriereCode"), [this, page] {
                QStringList problems;
                TimerView before = readTimer(page, problems);
                // One pass of arg(): a typed "%1" stays as typed.
                press_ =
                    QStringLiteral("crystal %1, count %2, Timer%3, %4 mode%5")
                        .arg(quoted(before.crystal), quoted(before.count),
                             QString::number(before.timer), QLatin1String(modeName(before.mode)),
                             QLatin1String(before.beeper ? ", beeper" : ""));
                const PressOutcome outcome = pressTimer(before, kept_, inconsistency_);
                *timer_ = before;
                expectedMessages_ = outcome.messages;
                tally(outcome);
            });
    }

    void tally(const PressOutcome& outcome) {
        ++outcomes_[outcome.kind];
        for (const QString& kind : outcome.alsoCounted) {
            ++outcomes_[kind];
        }
    }

    // A mode option, clicked or pressed with the space bar; or, as a keyboard
    // user who has tabbed to the selected option, an arrow key on it: down
    // moves to the option below and selects it, up to the one above; at
    // either end, and to the sides, the selection stays. Like the timer's,
    // the choice changes nothing on screen before the next press.
    Action chooseMode(const TimerPage& page) {
        if (dice_.percent(60)) {
            const TimerMode mode = dice_.percent(50) ? TimerMode::Compare : TimerMode::Overflow;
            return press(page.modeOption(mode),
                         QStringLiteral("timer: choose Betriebsart_%1")
                             .arg(mode == TimerMode::Compare ? 1 : 0),
                         [this, mode] { timer_->mode = mode; });
        }
        static const std::array<std::pair<Qt::Key, const char*>, 4> kKeys{{
            {Qt::Key_Down, "down"},
            {Qt::Key_Up, "up"},
            {Qt::Key_Right, "right"},
            {Qt::Key_Left, "left"},
        }};
        const auto [key, name] = kKeys.at(static_cast<std::size_t>(dice_.below(4)));
        return Action{
            QStringLiteral("timer: arrow %1 on the selected Betriebsart option").arg(name),
            [this, page, key] {
                if (!makeActive(page.window())) {
                    userProblem_ = QStringLiteral("the timer window did not become active");
                    return;
                }
                QRadioButton* selected = page.modeOption(
                    page.modeOption(TimerMode::Compare)->isChecked() ? TimerMode::Compare
                                                                     : TimerMode::Overflow);
                selected->setFocus(Qt::TabFocusReason);
                QTest::keyClick(selected, key);
                if (key == Qt::Key_Down) {
                    timer_->mode = TimerMode::Compare;
                } else if (key == Qt::Key_Up) {
                    timer_->mode = TimerMode::Overflow;
                }
            }};
    }

    // Picks an entry of the crystal list: from the opened list by keyboard,
    // with the arrow keys on the closed list, or as a mouse pick does it.
    Action pickCrystal(QComboBox* crystal) {
        const int way = dice_.below(3);
        if (way == 0) {
            const int entry = dice_.below(10);
            return Action{QStringLiteral("ComboQuarz: open the list, pick entry %1").arg(entry),
                          [this, crystal, entry] {
                              crystal->showPopup();
                              crystal->view()->setCurrentIndex(crystal->model()->index(entry, 0));
                              QTest::keyClick(crystal->view(), Qt::Key_Return);
                              timer_->crystal = crystal->itemText(entry);
                          }};
        }
        if (way == 1) {
            const bool down = dice_.percent(50);
            return Action{
                QStringLiteral("ComboQuarz: arrow %1").arg(QLatin1String(down ? "down" : "up")),
                [this, crystal, down] {
                    const int before = crystal->currentIndex();
                    const int after = std::clamp(before + (down ? 1 : -1), 0, crystal->count() - 1);
                    QTest::keyClick(crystal, down ? Qt::Key_Down : Qt::Key_Up);
                    // At either end of the list the typed text stays.
                    if (after != before) {
                        timer_->crystal = crystal->itemText(after);
                    }
                }};
        }
        const int entry = dice_.below(10);
        return Action{QStringLiteral("ComboQuarz: choose entry %1").arg(entry),
                      [this, crystal, entry] {
                          crystal->setCurrentIndex(entry);
                          timer_->crystal = crystal->itemText(entry);
                      }};
    }

    // Ctrl+T, or the entry of the menu on a result: the list opens after a
    // press that ran the search, and not otherwise, with the fields as they
    // are now.
    Action openTimerList(const TimerPage& page) {
        const bool byKey = dice_.percent(50);
        return Action{byKey ? QStringLiteral("timer: Ctrl+T")
                            : QStringLiteral("timer: right click on labelteiler, choose '%1'")
                                  .arg(TimerPage::listEntryText()),
                      [this, page, byKey] {
                          if (kept_.listOpens) {
                              timerList_ = openedTimerList(*timer_, kept_, inconsistency_);
                              ++outcomes_[QStringLiteral("timer list: opened")];
                          } else {
                              ++outcomes_[QStringLiteral("timer list: entry disabled")];
                          }
                          if (byKey) {
                              page.openListByShortcut();
                          } else {
                              page.openListFromMenu();
                          }
                      }};
    }

    // Ctrl+S, and the save dialog answered with a name in the temporary
    // folder, the name offered there, one in a folder that is missing, or
    // a cancel. A file that is there already holds something else first,
    // so that only a save can give it the program.
    Action saveProgram(const TimerPage& page) {
        static const QStringList kNames{QStringLiteral("programm.bas"), QStringLiteral("timer.bas"),
                                        QStringLiteral("Übung 1.bas")};
        const int kind = dice_.below(100);
        QString path;
        if (kind < 55) {
            path = folder_.filePath(dice_.pick(kNames));
        } else if (kind < 70) {
            path = folder_.filePath(kept_.program ? kept_.program->fileName : kNames.front());
        } else if (kind < 85) {
            path = folder_.filePath(QStringLiteral("fehlt/x.bas"));
        }
        return Action{
            QStringLiteral("timer: Ctrl+S, the dialog answers %1")
                .arg(path.isEmpty() ? QStringLiteral("with a cancel")
                                    : quoted(QDir(folder_.path()).relativeFilePath(path))),
            [this, page, path] {
                ExpectedSave save;
                save.path = path;
                if (kept_.program) {
                    save.asked = true;
                    save.suggestion = QDir(expectedSaveFolder()).filePath(kept_.program->fileName);
                    save.bytes = savedBytes(makecode(kept_.program->setup));
                }
                const QString folder = QFileInfo(path).absolutePath();
                if (!save.asked) {
                    ++outcomes_[QStringLiteral("timer: nothing to save")];
                } else if (path.isEmpty()) {
                    ++outcomes_[QStringLiteral("timer: save cancelled")];
                } else if (!QFileInfo(folder).isDir()) {
                    expectedMessages_.append(shownText(SaveFailedMessage(
                        toStd(QDir::toNativeSeparators(path)),
                        IoFailure{.problem = IoProblem::MissingFolder,
                                  .detail = toStd(QDir::toNativeSeparators(folder))})));
                    ++outcomes_[QStringLiteral("timer: save failed")];
                } else {
                    save.written = true;
                    g_lastSaveFolder = folder;
                    ++outcomes_[QStringLiteral("timer: program saved")];
                    if (kept_.program->setup.mode == TimerMode::Compare) {
                        ++outcomes_[QStringLiteral("timer: compare program saved")];
                    }
                }
                if (QFileInfo::exists(path) && !writeBytes(path, "alter Inhalt\r\n")) {
                    qFatal("%s cannot be written", qPrintable(path));
                }
                answerer_.answer = path;
                expectedSave_ = save;
                page.saveByShortcut();
            }};
    }

    // In the list of all settings, which has the focus in its table: moving
    // to a row, taking one (which closes the list when the row can be taken),
    // or closing it.
    Action timerListAction() {
        const TimerListPage page(TimerPage(launcher::timerWindow().data()).list());
        if (page.window() == nullptr) {
            return Action{QStringLiteral("wait: the list of all settings is missing"), [] {}};
        }
        const int rows = static_cast<int>(timerList_->rows.size());
        const int roll = dice_.below(100);
        if (roll < 25) {
            const bool down = dice_.percent(60);
            return Action{
                QStringLiteral("timer list: arrow %1").arg(QLatin1String(down ? "down" : "up")),
                [this, page, rows, down] {
                    page.pressKey(down ? Qt::Key_Down : Qt::Key_Up);
                    timerList_->current =
                        std::clamp(timerList_->current + (down ? 1 : -1), 0, rows - 1);
                }};
        }
        if (roll < 35) {
            const int row = pickTimerRow();
            return Action{QStringLiteral("timer list: click row %1").arg(row), [this, page, row] {
                              page.clickRow(row);
                              timerList_->current = row;
                          }};
        }
        if (roll < 55) {
            return Action{QStringLiteral("timer list: Enter"), [this, page] {
                              takeCurrentTimerRow();
                              page.pressKey(Qt::Key_Return);
                          }};
        }
        if (roll < 70) {
            const int row = pickTimerRow();
            return Action{QStringLiteral("timer list: double click row %1").arg(row),
                          [this, page, row] {
                              timerList_->current = row;
                              takeCurrentTimerRow();
                              page.doubleClickRow(row);
                          }};
        }
        if (roll < 75) {
            return press(page.takeButton(), QStringLiteral("timer list: press buttUebernehmen"),
                         [this] { takeCurrentTimerRow(); });
        }
        if (roll < 88) {
            return Action{QStringLiteral("timer list: Escape"), [this, page] {
                              closeTimerList();
                              page.pressKey(Qt::Key_Escape);
                          }};
        }
        return press(page.closeButton(), QStringLiteral("timer list: press buttSchliessen"),
                     [this] { closeTimerList(); });
    }

    // A row to click: mostly one that can be taken, as the user reads the
    // column "Bewertung" first.
    int pickTimerRow() {
        const std::vector<TimerSettingRow>& rows = timerList_->rows;
        std::vector<int> takeable;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].choosable) {
                takeable.push_back(static_cast<int>(r));
            }
        }
        if (!takeable.empty() && dice_.percent(70)) {
            return takeable[static_cast<std::size_t>(
                dice_.below(static_cast<int>(takeable.size())))];
        }
        return dice_.below(static_cast<int>(rows.size()));
    }

    // The current row taken, when it can be: the list then closes.
    void takeCurrentTimerRow() {
        const TimerSettingRow row =
            timerList_->rows.at(static_cast<std::size_t>(timerList_->current));
        if (!row.choosable) {
            ++outcomes_[QStringLiteral("timer list: row not taken")];
            return;
        }
        const TimerPressInput input = NormalizedTimerInput(timerInput(*timer_));
        press_ = QStringLiteral(
                     "list of crystal %1, count %2%3, taken: Timer%4 in %5 mode with prescaler %6")
                     .arg(quoted(fromStd(input.quarz)), quoted(fromStd(input.intAnzahl)),
                          QLatin1String(input.beeper ? ", beeper" : ""),
                          QString::number(row.timerNumber), QLatin1String(modeName(row.mode)),
                          QString::number(row.prescaler));
        PressOutcome outcome;
        outcome.kind = QStringLiteral("timer list: setting taken");
        if (row.mode == TimerMode::Compare) {
            outcome.alsoCounted.append(QStringLiteral("timer list: compare setting taken"));
        }
        takeTimerRow(row, *timer_, kept_, outcome, inconsistency_);
        timerList_.reset();
        tally(outcome);
    }

    void closeTimerList() {
        timerList_.reset();
        ++outcomes_[QStringLiteral("timer list: closed")];
    }

    // Ctrl+B, or the entry of the menu on the crystal's caption: the table of
    // the crystal as typed, or the refusal of the crystal in a message box.
    Action openBaudTable(const TimerPage& page) {
        const bool byKey = dice_.percent(50);
        return Action{byKey ? QStringLiteral("timer: Ctrl+B")
                            : QStringLiteral("timer: right click on Label1, choose '%1'")
                                  .arg(TimerPage::baudEntryText()),
                      [this, page, byKey] {
                          auto opened = openedBaudTable(timer_->crystal, kept_.baud);
                          if (auto* table = std::get_if<BaudTableView>(&opened)) {
                              baudTable_ = std::move(*table);
                              ++outcomes_[QStringLiteral("baud table: opened")];
                          } else {
                              expectedMessages_ = QStringList{std::get<QString>(opened)};
                              ++outcomes_[QStringLiteral("baud table: crystal refused")];
                          }
                          if (byKey) {
                              page.openBaudTableByShortcut();
                          } else {
                              page.openBaudTableFromMenu();
                          }
                      }};
    }

    // In the baud table, which has the focus in its table: moving the mark,
    // taking the marked rate (which closes the table), or closing it.
    Action baudTableAction() {
        const BaudTablePage page(TimerPage(launcher::timerWindow().data()).baudTable());
        if (page.window() == nullptr) {
            return Action{QStringLiteral("wait: the baud table is missing"), [] {}};
        }
        const int rows = static_cast<int>(baudTable_->rows.size());
        const int roll = dice_.below(100);
        if (roll < 30) {
            const bool down = dice_.percent(60);
            return Action{
                QStringLiteral("baud table: arrow %1").arg(QLatin1String(down ? "down" : "up")),
                [this, page, rows, down] {
                    page.pressKey(down ? Qt::Key_Down : Qt::Key_Up);
                    baudTable_->marked =
                        std::clamp(baudTable_->marked + (down ? 1 : -1), 0, rows - 1);
                }};
        }
        if (roll < 42) {
            const int row = dice_.below(rows);
            return Action{QStringLiteral("baud table: click row %1").arg(row), [this, page, row] {
                              page.clickRow(row);
                              baudTable_->marked = row;
                          }};
        }
        if (roll < 57) {
            return Action{QStringLiteral("baud table: Enter"), [this, page] {
                              takeMarkedRate();
                              page.pressKey(Qt::Key_Return);
                          }};
        }
        if (roll < 70) {
            const int row = dice_.below(rows);
            return Action{QStringLiteral("baud table: double click row %1").arg(row),
                          [this, page, row] {
                              baudTable_->marked = row;
                              takeMarkedRate();
                              page.doubleClickRow(row);
                          }};
        }
        if (roll < 77) {
            return press(page.takeButton(), QStringLiteral("baud table: press buttUebernehmen"),
                         [this] { takeMarkedRate(); });
        }
        if (roll < 90) {
            return Action{QStringLiteral("baud table: Escape"), [this, page] {
                              closeBaudTable();
                              page.pressKey(Qt::Key_Escape);
                          }};
        }
        return press(page.closeButton(), QStringLiteral("baud table: press buttSchliessen"),
                     [this] { closeBaudTable(); });
    }

    // The marked rate becomes the program's: the program shown is made again
    // with it, and the line about the rate follows; the table closes.
    void takeMarkedRate() {
        const BaudRateRow& row = baudTable_->rows.at(static_cast<std::size_t>(baudTable_->marked));
        kept_.baud = row.check.baud;
        if (kept_.program) {
            kept_.program->setup.baud = kept_.baud;
            showProgram(*kept_.program, *timer_);
        }
        ++outcomes_[QStringLiteral("baud table: rate taken")];
        if (!Works(row.check.normal)) {
            ++outcomes_[QStringLiteral("baud table: rate that does not work taken")];
        }
        baudTable_.reset();
    }

    void closeBaudTable() {
        baudTable_.reset();
        ++outcomes_[QStringLiteral("baud table: closed")];
    }

    Action dividerAction() {
        const DividerPage page(launcher::dividerWindow().data());
        QLineEdit* voltage = page.voltage();
        const int roll = dice_.below(100);
        if (roll < 40) {
            const int k = dice_.below(DividerPage::kResistors);
            QLineEdit* field = page.resistor(k);
            // Now and then the negative of another resistor, for a total of zero.
            QString text = resistorText(dice_);
            if (dice_.percent(8)) {
                const QString other =
                    divider_->resistors[dice_.below(DividerPage::kResistors)].trimmed();
                text = other.startsWith(u'-') ? other.mid(1) : QStringLiteral("-") + other;
            }
            return typeInto(QStringLiteral("txtR_%1").arg(k), field, divider_->resistors[k], text);
        }
        if (roll < 52) {
            return typeInto("txtUEingang", voltage, divider_->voltage, voltageText(dice_));
        }
        if (roll < 55) {
            const QStringList setup =
                kDividerEdgeCases.at(dice_.below(static_cast<int>(kDividerEdgeCases.size())));
            return Action{QStringLiteral("divider: type R %1, U %2")
                              .arg(setup.mid(0, DividerPage::kResistors).join(u' '),
                                   quoted(setup.at(DividerPage::kResistors))),
                          [this, page, voltage, setup] {
                              for (int k = 0; k < DividerPage::kResistors; ++k) {
                                  divider_->resistors[k] =
                                      edit(page.resistor(k),
                                           setup.at(k).isEmpty() ? Edit::Clear : Edit::Paste,
                                           setup.at(k));
                              }
                              divider_->voltage =
                                  edit(voltage, Edit::Paste, setup.at(DividerPage::kResistors));
                          }};
        }
        if (roll < 60) {
            const int k = dice_.below(DividerPage::kResistors + 1);
            if (k == DividerPage::kResistors) {
                return backspace("txtUEingang", voltage, divider_->voltage);
            }
            return backspace(QStringLiteral("txtR_%1").arg(k), page.resistor(k),
                             divider_->resistors[k]);
        }
        if (roll < 66) {
            return openTarget(page);
        }
        return press(page.calculateButton(), QStringLiteral("divider: press buttRechne"),
                     [this, page] {
                         DividerView before = readDivider(page);
                         press_ = QStringLiteral("R %1, U %2")
                                      .arg(before.resistors.join(u' '), quoted(before.voltage));
                         const PressOutcome outcome = pressDivider(before, inconsistency_);
                         *divider_ = before;
                         expectedMessages_ = outcome.messages;
                         ++outcomes_[outcome.kind];
                     });
    }

    // F3 in R1, or the entry of the menu on U1's result.
    Action openTarget(const DividerPage& page) {
        const bool byKey = dice_.percent(50);
        return Action{byKey ? QStringLiteral("divider: F3 in txtR_0")
                            : QStringLiteral("divider: right click on LabelUR_0, choose '%1'")
                                  .arg(DividerPage::teilerZielEntry()),
                      [this, page, byKey] {
                          target_ = openedTeilerZiel(divider_->voltage);
                          ++outcomes_[QStringLiteral("divider target: opened")];
                          if (byKey) {
                              page.openTeilerZielByKey();
                          } else {
                              page.openTeilerZielFromMenu();
                          }
                      }};
    }

    // In the dialog for a wanted voltage: typing into its fields, choosing a
    // series, moving to a pair, taking one (which closes the dialog and
    // presses "Berechne" in the window), or closing it.
    Action targetAction() {
        const DividerDesignPage page = DividerPage(launcher::dividerWindow().data()).teilerZiel();
        if (page.window() == nullptr) {
            return Action{QStringLiteral("wait: the dialog for a wanted voltage is missing"),
                          [] {}};
        }
        // Without pairs to take the user mostly types; with them, takes one.
        const int pairs = static_cast<int>(targetAnswer().pairs.size());
        const bool shown = pairs > 0;
        const int roll = dice_.below(100);
        if (roll < (shown ? 10 : 45)) {
            return typeIntoTarget("txtUZiel", page.wantedVoltage(), &DividerDesignView::uZiel,
                                  wantedVoltageFor(target_->uEingang));
        }
        if (roll < (shown ? 14 : 65)) {
            return typeIntoTarget("dialog txtUEingang", page.inputVoltage(),
                                  &DividerDesignView::uEingang, dialogVoltageText(dice_));
        }
        if (roll < (shown ? 17 : 73)) {
            const bool smallest = dice_.percent(50);
            return smallest ? typeIntoTarget("txtGesamtMin", page.smallestTotal(),
                                             &DividerDesignView::gesamtMin, totalText(dice_))
                            : typeIntoTarget("txtGesamtMax", page.largestTotal(),
                                             &DividerDesignView::gesamtMax, totalText(dice_));
        }
        if (roll < (shown ? 20 : 78)) {
            return chooseSeries(page);
        }
        if (roll < (shown ? 28 : 83)) {
            const bool down = dice_.percent(60);
            return Action{
                QStringLiteral("GridPaare: arrow %1").arg(QLatin1String(down ? "down" : "up")),
                [this, page, pairs, down] {
                    page.pairs()->setFocus();
                    QTest::keyClick(page.pairs(), down ? Qt::Key_Down : Qt::Key_Up);
                    if (pairs > 0) {
                        target_->current =
                            std::clamp(target_->current + (down ? 1 : -1), 0, pairs - 1);
                    }
                }};
        }
        if (shown && roll < 35) {
            const int row = dice_.below(pairs);
            return Action{QStringLiteral("GridPaare: click row %1").arg(row), [this, page, row] {
                              page.clickRow(row);
                              target_->current = row;
                          }};
        }
        if (roll < (shown ? 50 : 87)) {
            const bool inTable = dice_.percent(50);
            return Action{QStringLiteral("dialog: Enter in %1")
                              .arg(QLatin1String(inTable ? "GridPaare" : "txtUZiel")),
                          [this, page, inTable] {
                              takeMarkedPair();
                              QWidget* field = inTable ? static_cast<QWidget*>(page.pairs())
                                                       : page.wantedVoltage();
                              field->setFocus();
                              QTest::keyClick(field, Qt::Key_Return);
                          }};
        }
        if (shown && roll < 65) {
            const int row = dice_.below(pairs);
            return Action{QStringLiteral("GridPaare: double click row %1").arg(row),
                          [this, page, row] {
                              target_->current = row;
                              takeMarkedPair();
                              page.doubleClickRow(row);
                          }};
        }
        if (roll < (shown ? 80 : 90)) {
            return press(page.chooseButton(), QStringLiteral("dialog: press buttUebernehmen"),
                         [this] { takeMarkedPair(); });
        }
        if (roll < (shown ? 90 : 95)) {
            return Action{QStringLiteral("dialog: Escape"), [this, page] {
                              closeTarget();
                              QTest::keyClick(page.wantedVoltage(), Qt::Key_Escape);
                          }};
        }
        return press(page.closeButton(), QStringLiteral("dialog: press buttSchliessen"),
                     [this] { closeTarget(); });
    }

    // A wanted voltage: often a share of the input voltage that the dialog
    // holds, so that pairs come up, otherwise any of wantedVoltageText.
    QString wantedVoltageFor(const QString& uEingang) {
        if (dice_.percent(45)) {
            static const std::array kShares{0.1, 0.25, 0.5, 0.66, 0.75, 0.9, 0.999};
            const double share =
                kShares.at(static_cast<std::size_t>(dice_.below(static_cast<int>(kShares.size()))));
            try {
                return fromStd(ToText(ToNumber(toStd(normalized(uEingang))) * share));
            } catch (const CalcError&) {
                // Not a number: the dialog says so whatever is wanted.
            }
        }
        return wantedVoltageText(dice_);
    }

    // Types into a field of the dialog as typeInto does. Each change of a
    // field recomputes the pairs and marks the best one; a text typed over
    // or pasted over itself is typed anew, so that the field does change.
    Action typeIntoTarget(const QString& name, QLineEdit* field, QString DividerDesignView::*member,
                          const QString& text) {
        const QString before = field->text();
        Edit how = chooseEdit(dice_, before, text);
        if ((how == Edit::Overtype || how == Edit::Paste) && text == before) {
            how = Edit::Replace;
        }
        const bool changes = text != before || (how == Edit::Replace && !before.isEmpty()) ||
                             ((how == Edit::Append || how == Edit::Prepend) && !text.isEmpty());
        return Action{QStringLiteral("%1: %2 %3")
                          .arg(name, QLatin1String(editName(how)),
                               how == Edit::Clear ? QString() : quoted(text)),
                      [this, field, how, text, member, changes] {
                          (*target_).*member = edit(field, how, text);
                          if (changes) {
                              recomputed();
                          }
                      }};
    }

    // A series of SpinReihe: its name typed over the one shown, or a step
    // with the arrow keys (Up to the next series).
    Action chooseSeries(const DividerDesignPage& page) {
        const int count = static_cast<int>(kAllESeries.size());
        const int before = page.series()->value();
        int after = dice_.below(count);
        const auto name = [](int series) {
            return fromStd(
                std::string(ESeriesName(kAllESeries.at(static_cast<std::size_t>(series)))));
        };
        QString description = QStringLiteral("SpinReihe: type %1").arg(name(after));
        const bool byKey = dice_.percent(40);
        const bool up = dice_.percent(50);
        if (byKey) {
            after = std::clamp(before + (up ? 1 : -1), 0, count - 1);
            description =
                QStringLiteral("SpinReihe: arrow %1").arg(QLatin1String(up ? "up" : "down"));
        }
        return Action{description, [this, page, byKey, up, before, after, name] {
                          if (byKey) {
                              page.series()->setFocus();
                              QTest::keyClick(page.series(), up ? Qt::Key_Up : Qt::Key_Down);
                          } else {
                              page.chooseSeries(name(after));
                          }
                          target_->reihe = name(after);
                          if (after != before) {
                              recomputed();
                          }
                      }};
    }

    // The dialog's answer for its fields as they are now; worked out again
    // only when a field changed.
    const DividerDesignAnswer& targetAnswer() {
        const QStringList fields{target_->uEingang, target_->uZiel, target_->reihe,
                                 target_->gesamtMin, target_->gesamtMax};
        if (!answer_ || answerFields_ != fields) {
            answer_ = answerFor(*target_);
            answerFields_ = fields;
        }
        return *answer_;
    }

    // After a change of a field: the best pair marked, none without pairs.
    void recomputed() {
        const DividerDesignAnswer& answer = targetAnswer();
        target_->current = answer.pairs.empty() ? -1 : 0;
        ++outcomes_[answer.kind];
    }

    // The marked pair taken, when there is one: its resistors and the
    // dialog's input voltage go into the window, whose press then runs as
    // buttRechne's.
    void takeMarkedPair() {
        const std::vector<DividerDesignRow>& pairs = targetAnswer().pairs;
        if (target_->current < 0 || static_cast<std::size_t>(target_->current) >= pairs.size()) {
            ++outcomes_[QStringLiteral("divider target: nothing to take")];
            return;
        }
        const DividerPressInput felder = DividerDesignFields(
            pairs[static_cast<std::size_t>(target_->current)].paar, toStd(target_->uEingang));
        DividerView before = *divider_;
        for (int k = 0; k < DividerPage::kResistors; ++k) {
            before.resistors[k] = fromStd(felder.r.at(static_cast<std::size_t>(k)));
        }
        before.voltage = fromStd(felder.u);
        press_ = QStringLiteral("pair %1 of U %2, U wanted %3: R %4")
                     .arg(QString::number(target_->current), quoted(target_->uEingang),
                          quoted(target_->uZiel), before.resistors.join(u' '));
        target_.reset();
        const PressOutcome outcome = pressDivider(before, inconsistency_);
        *divider_ = before;
        expectedMessages_ = outcome.messages;
        ++outcomes_[outcome.kind];
        ++outcomes_[QStringLiteral("divider target: pair taken")];
    }

    void closeTarget() {
        target_.reset();
        ++outcomes_[QStringLiteral("divider target: closed")];
    }

    // --- the checks after every action ---

    QString check() {
        QStringList problems;
        if (!inconsistency_.isEmpty()) {
            problems.append(QStringLiteral("the core disagrees with itself: ") + inconsistency_);
            inconsistency_.clear();
        }
        if (!userProblem_.isEmpty()) {
            problems.append(userProblem_);
            userProblem_.clear();
        }
        checkWindow("timer", launcher::timerWindow().data(), timer_.has_value(), problems);
        checkWindow("divider", launcher::dividerWindow().data(), divider_.has_value(), problems);
        launched_ = nullptr;
        if (timer_ && launcher::timerWindow()) {
            const TimerView shown = readTimer(TimerPage(launcher::timerWindow().data()), problems);
            problems += differences(shown, *timer_);
        }
        if (divider_ && launcher::dividerWindow()) {
            problems +=
                differences(readDivider(DividerPage(launcher::dividerWindow().data())), *divider_);
        }
        QWidget* list = checkTimerList(problems);
        QWidget* baudTable = checkBaudTable(problems);
        QWidget* target = checkTarget(problems);
        checkMessages(problems);
        checkSave(problems);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget != &start_ &&
                widget != launcher::timerWindow().data() &&
                widget != launcher::dividerWindow().data() && widget != list &&
                widget != baudTable && widget != target) {
                problems.append(QStringLiteral("an unexpected window is open: %1 %2")
                                    .arg(QLatin1String(widget->metaObject()->className()),
                                         quoted(widget->windowTitle())));
            }
        }
        for (const QString& warning : std::as_const(g_warnings)) {
            problems.append(QStringLiteral("warning: ") + warning);
        }
        if (!problems.isEmpty() && !press_.isEmpty()) {
            problems.prepend(QStringLiteral("the fields before the press: ") + press_);
        }
        press_.clear();
        return problems.join(u'\n');
    }

    void checkWindow(const char* tool, QWidget* window, bool open, QStringList& problems) {
        if (window == nullptr) {
            if (open) {
                problems.append(QStringLiteral("the %1 window is gone").arg(QLatin1String(tool)));
            }
            return;
        }
        if (!open) {
            problems.append(QStringLiteral("the %1 window lives on after it was closed")
                                .arg(QLatin1String(tool)));
            return;
        }
        if (!window->isVisible()) {
            problems.append(QStringLiteral("the %1 window is not shown").arg(QLatin1String(tool)));
        }
        if (launched_ == window && (window->windowState() & Qt::WindowMinimized)) {
            problems.append(
                QStringLiteral("the %1 window stays minimised").arg(QLatin1String(tool)));
        }
    }

    // The list of all settings: open with the rows and the current row
    // expected, or gone. The list, when it is expected.
    QWidget* checkTimerList(QStringList& problems) {
        if (!timer_ || !launcher::timerWindow()) {
            return nullptr;
        }
        const TimerPage page(launcher::timerWindow().data());
        frmTimerListe* list = page.list();
        if (!timerList_) {
            if (list != nullptr) {
                problems.append(QStringLiteral("the list of all timer settings is still there"));
            }
            return nullptr;
        }
        if (list == nullptr || !list->isVisible()) {
            problems.append(QStringLiteral("the list of all timer settings is not open"));
            return nullptr;
        }
        problems += differences(TimerListPage(list), *timerList_);
        return list;
    }

    // The baud table, likewise: the rows of the crystal it was opened for,
    // the program's rate in bold, the marks, the marked row.
    QWidget* checkBaudTable(QStringList& problems) {
        if (!timer_ || !launcher::timerWindow()) {
            return nullptr;
        }
        frmBaudraten* table = TimerPage(launcher::timerWindow().data()).baudTable();
        if (!baudTable_) {
            if (table != nullptr) {
                problems.append(QStringLiteral("the baud table is still there"));
            }
            return nullptr;
        }
        if (table == nullptr || !table->isVisible()) {
            problems.append(QStringLiteral("the baud table is not open"));
            return nullptr;
        }
        problems += differences(BaudTablePage(table), *baudTable_);
        return table;
    }

    // The dialog for a wanted voltage, likewise: its fields, the pairs the
    // core finds for them, the marked pair.
    QWidget* checkTarget(QStringList& problems) {
        if (!divider_ || !launcher::dividerWindow()) {
            return nullptr;
        }
        const DividerDesignPage page = DividerPage(launcher::dividerWindow().data()).teilerZiel();
        if (!target_) {
            if (page.window() != nullptr) {
                problems.append(QStringLiteral("the dialog for a wanted voltage is still there"));
            }
            return nullptr;
        }
        if (page.window() == nullptr || !page.window()->isVisible()) {
            problems.append(QStringLiteral("the dialog for a wanted voltage is not open"));
            return nullptr;
        }
        problems += differences(page, *target_, targetAnswer());
        return page.window();
    }

    // The questions for a name to save under, and the file a save wrote.
    void checkSave(QStringList& problems) {
        const qsizetype asked = expectedSave_ && expectedSave_->asked ? 1 : 0;
        if (answerer_.questions.size() != asked) {
            problems.append(QStringLiteral("the window asked %1 times for a name to save under, "
                                           "expected %2")
                                .arg(answerer_.questions.size())
                                .arg(asked));
            return;
        }
        if (asked == 0) {
            return;
        }
        // The folder and the name apart: a log line cuts a long path short.
        const QFileInfo offered(answerer_.questions.front().suggestion);
        const QFileInfo expected(expectedSave_->suggestion);
        compareText(problems, "the folder offered for saving", offered.path(), expected.path());
        compareText(problems, "the name offered for saving", offered.fileName(),
                    expected.fileName());
        if (expectedSave_->written) {
            const QByteArray saved = readBytes(expectedSave_->path);
            if (saved != expectedSave_->bytes) {
                qsizetype at = 0;
                while (at < saved.size() && at < expectedSave_->bytes.size() &&
                       saved[at] == expectedSave_->bytes[at]) {
                    ++at;
                }
                problems.append(QStringLiteral("the saved file has %1 bytes, expected %2; they "
                                               "differ from byte %3 on")
                                    .arg(saved.size())
                                    .arg(expectedSave_->bytes.size())
                                    .arg(at));
            }
        } else if (!expectedSave_->path.isEmpty() && QFileInfo::exists(expectedSave_->path)) {
            problems.append(
                QStringLiteral("a failed save left %1 behind").arg(quoted(expectedSave_->path)));
        }
    }

    void checkMessages(QStringList& problems) {
        QStringList shown;
        for (const ShownMessage& message : std::as_const(recorder_.messages)) {
            shown.append(message.text);
            if (message.title != u"Brisko" || message.buttons != QMessageBox::Ok ||
                message.icon != QMessageBox::NoIcon || !message.modal) {
                problems.append(
                    QStringLiteral("message box %1: title %2, buttons 0x%3, icon %4, modal %5")
                        .arg(quoted(message.text), quoted(message.title),
                             QString::number(int(message.buttons), 16),
                             QString::number(int(message.icon)),
                             QLatin1String(message.modal ? "yes" : "no")));
            }
        }
        if (shown != expectedMessages_) {
            problems.append(QStringLiteral("message boxes [%1], expected [%2]")
                                .arg(shown.join(QStringLiteral(" | ")),
                                     expectedMessages_.join(QStringLiteral(" | "))));
        }
    }

    void closeAll() {
        for (QWidget* window : {static_cast<QWidget*>(launcher::timerWindow().data()),
                                static_cast<QWidget*>(launcher::dividerWindow().data())}) {
            if (window != nullptr) {
                window->close();
            }
        }
        start_.close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        overwriteStaleEventReceivers();
    }

    const std::uint64_t seed_;
    const int actions_;
    Dice dice_;
    int index_ = 0;
    frmMain start_;
    MessageRecorder recorder_;
    SaveDialogAnswerer answerer_;
    QTemporaryDir folder_;
    std::optional<TimerView> timer_;
    TimerKept kept_;
    std::optional<TimerListView> timerList_;
    std::optional<BaudTableView> baudTable_;
    std::optional<ExpectedSave> expectedSave_;
    std::optional<DividerView> divider_;
    std::optional<DividerDesignView> target_;
    std::optional<DividerDesignAnswer> answer_;
    QStringList answerFields_;  // the dialog's fields that answer_ is for
    QStringList expectedMessages_;
    QString press_;
    QString inconsistency_;
    QString userProblem_;          // what kept the user from acting as planned
    QWidget* launched_ = nullptr;  // the window the start window has just shown
    std::deque<QString> log_;
    QMap<QString, int> outcomes_;
};

}  // namespace

class TestRandomUser : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(launcher::timerWindow().isNull());
        QVERIFY(launcher::dividerWindow().isNull());
        g_previousMessageHandler = qInstallMessageHandler(recordWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousMessageHandler); }

    void randomUser_data() {
        QTest::addColumn<quint64>("seed");
        const QByteArray given = qgetenv("BRISKO_SEED");
        if (!given.trimmed().isEmpty()) {
            const quint64 seed = envNumber("BRISKO_SEED", 0);
            QTest::addRow("seed %llu", seed) << seed;
            return;
        }
        QTest::addRow("seed %llu", quint64{kFixedSeed}) << quint64{kFixedSeed};
        const auto clock = static_cast<quint64>(
            std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
        QTest::addRow("seed %llu", clock) << clock;
    }

    void randomUser() {
        QFETCH(quint64, seed);
        const auto actions = static_cast<int>(envNumber("BRISKO_ACTIONS", kDefaultActions));
        const auto timeoutMs =
            static_cast<std::int64_t>(envNumber("BRISKO_ACTION_TIMEOUT", 60)) * 1000;
        std::printf("random user: seed %llu, %d actions\n", static_cast<unsigned long long>(seed),
                    actions);
        std::fflush(stdout);

        const auto started = std::chrono::steady_clock::now();
        QString failure;
        QMap<QString, int> outcomes;
        {
            ActionWatchdog watchdog("random user", timeoutMs);
            RandomUser user(seed, actions);
            failure = user.run();
            outcomes = user.outcomes();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("random user: seed %llu, %s after %.1f s\n",
                    static_cast<unsigned long long>(seed),
                    failure.isEmpty() ? "all actions as expected" : "FAILED", seconds);
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
            std::printf("  %-34s %6d\n", qPrintable(it.key()), it.value());
        }
        std::fflush(stdout);
        if (!failure.isEmpty()) {
            // The whole report; Qt Test cuts long failure texts short.
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            QFAIL(qPrintable(failure.section(u'\n', 0, 1)));
        }

        // A run long enough to matter must have reached the main outcomes;
        // otherwise the texts above have drifted away from what the tools take.
        // In 200 runs of 2000 actions (seeds 1 to 200) most of these came up
        // in every run, but the compare mode's rarer ones did not: a compare
        // setting refused as too fast was missing in 18 runs, a compare
        // program saved in 16, a compare setting taken from the list in 6.
        // A seed from the clock can miss one, and a gate must not fail at
        // random. So the check takes the fixed seed, whose actions are the
        // same in every run, and any run ten times the default length.
        if ((seed == kFixedSeed && actions >= kDefaultActions) || actions >= 10 * kDefaultActions) {
            for (const char* kind :
                 {"timer: setting shown", "timer: compare setting shown", "timer: compare too fast",
                  "timer: chip line shown", "timer: too long", "timer: TypeMismatch",
                  "timer list: setting taken", "timer list: compare setting taken",
                  "timer list: closed", "timer: program saved", "timer: compare program saved",
                  "divider: results shown", "divider: short circuit", "divider: TypeMismatch",
                  "divider: Overflow", "divider target: pairs shown", "divider target: pair taken",
                  "divider target: closed", "windows closed"}) {
                QVERIFY2(outcomes.value(QLatin1String(kind)) > 0, kind);
            }
        }
    }
};

QTEST_MAIN(TestRandomUser)
#include "tst_random_user.moc"
// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A random user at the three windows: a seeded stream of typing, choosing,
// clicking, closing and reopening, checked after every single action. The
// expected state of each window is kept here and follows from the core alone:
// before each press the texts in the fields are read and the core computes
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
// hang prints the seed, the action and the last actions before it dies.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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

#include "baud_messages.h"
#include "baud_rate.h"
#include "baud_rate_table.h"
#include "calc_error.h"
#include "compare_search.h"
#include "controls.h"
#include "core_texts.h"
#include "crash_report.h"
#include "dialog_recorders.h"
#include "divider.h"
#include "divider_design_press.h"
#include "divider_messages.h"
#include "e_series.h"
#include "file_bytes.h"
#include "focus_chain.h"
#include "frmMain.h"
#include "frmSpannungsteiler.h"
#include "frmTeilerZiel.h"
#include "frmTimer.h"
#include "frmTimerListe.h"
#include "interrupt_routine.h"
#include "main_page.h"
#include "marked_row.h"
#include "messages.h"
#include "number_text.h"
#include "overloaded.h"
#include "paint_counter.h"
#include "program_file_name.h"
#include "resistor_text.h"
#include "save_folder.h"
#include "teiler_page.h"
#include "timer_candidate_setting.h"
#include "timer_messages.h"
#include "timer_mode.h"
#include "timer_page.h"
#include "timer_press.h"
#include "timer_program.h"
#include "timer_search.h"
#include "timer_setting_list.h"
#include "tool_windows.h"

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

// A field text for a log line: printable ASCII as is, everything else as
// \u{...}, long texts cut short with their length.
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

// ---------------------------------------------------------------------------
// Crash and hang reports. The seed, the action and the last actions live in
// plain buffers, so that a crash report or the watchdog can write them.

struct CrashNote {
    std::array<char, 240> header{};
    std::array<std::array<char, 240>, kLogSize> lines{};
    int count = 0;
};
CrashNote g_note;
std::atomic<std::int64_t> g_actionStartedMs{0};

void copyInto(std::array<char, 240>& buffer, const QByteArray& text) {
    const std::size_t length = std::min(buffer.size() - 1, static_cast<std::size_t>(text.size()));
    std::memcpy(buffer.data(), text.constData(), length);
    buffer[length] = '\0';
}

void writeNote() {
    writeToStandardError("\n");
    writeToStandardError(g_note.header.data());
    writeToStandardError("\nlast actions:\n");
    for (int i = std::max(0, g_note.count - kLogSize); i < g_note.count; ++i) {
        writeToStandardError("  ");
        writeToStandardError(g_note.lines[static_cast<std::size_t>(i % kLogSize)].data());
        writeToStandardError("\n");
    }
}

void reportCrash() {
    writeToStandardError("\nrandom user: the program died of a fault\n");
    writeNote();
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Installs the crash report and a watchdog for one run; removes both again.
class CrashGuard {
  public:
    explicit CrashGuard(std::int64_t timeoutMs)
        : report_(reportCrash), watchdog_([timeoutMs](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const std::int64_t started = g_actionStartedMs.load();
                  if (started != 0 && nowMs() - started > timeoutMs) {
                      writeToStandardError(
                          "\nrandom user: an action has not finished; the program hangs\n");
                      std::abort();
                  }
              }
          }) {}
    ~CrashGuard() { g_actionStartedMs = 0; }
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;

  private:
    CrashReport report_;
    std::jthread watchdog_;
};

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

// ---------------------------------------------------------------------------
// The dice and the texts a user types.

// std::mt19937_64's output is fixed by the standard, and the distributions
// here are plain arithmetic, so a seed gives the same run everywhere.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    const QString& pick(const QStringList& items) {
        return items.at(below(static_cast<int>(items.size())));
    }

  private:
    std::mt19937_64 engine_;
};

QString digits(Dice& dice, int count) {
    QString run(count, Qt::Uninitialized);
    for (QChar& c : run) {
        c = QChar(static_cast<char16_t>(u'0' + dice.below(10)));
    }
    return run;
}

// A number as people write one: a sign now and then, integer digits, maybe a
// decimal comma or point with a fraction, now and then blanks around it.
QString numberText(Dice& dice, int maxDigits, int negativePercent) {
    QString text;
    if (dice.percent(negativePercent)) {
        text += u'-';
    } else if (dice.percent(4)) {
        text += u'+';
    }
    QString integer = digits(dice, dice.between(1, maxDigits));
    if (integer.size() > 1 && integer.front() == u'0' && dice.percent(90)) {
        integer.front() = QChar(static_cast<char16_t>(u'1' + dice.below(9)));
    }
    text += integer;
    if (dice.percent(40)) {
        text += dice.percent(70) ? u',' : u'.';
        text += digits(dice, dice.between(1, 6));
    }
    if (dice.percent(4)) {
        text.prepend(u' ');
    }
    if (dice.percent(4)) {
        text.append(u' ');
    }
    // Blanks that are no blank to the number reader: no-break and thin spaces,
    // an ideographic space, a tab.
    if (dice.percent(3)) {
        static const QStringList kOtherBlanks{QStringLiteral("\u00a0"), QStringLiteral("\u2009"),
                                              QStringLiteral("\u3000"), QStringLiteral("\t")};
        const QString& blank = dice.pick(kOtherBlanks);
        text = dice.percent(50) ? blank + text : text + blank;
    }
    return text;
}

// A small fraction: "0," and some zeros before the digits.
QString smallNumber(Dice& dice) {
    return QStringLiteral("0,") + QString(dice.between(0, 8), u'0') +
           digits(dice, dice.between(1, 3));
}

// Hundreds to thousands of digits: beyond a double, at its edge, or a long
// fraction.
QString longNumber(Dice& dice) {
    switch (dice.below(4)) {
        case 0:
            return QStringLiteral("1") + digits(dice, dice.between(300, 320));
        case 1:
            return digits(dice, dice.between(100, 2000));
        case 2:
            return QStringLiteral("0,") + QString(dice.between(300, 330), u'0') + digits(dice, 3);
        default:
            return digits(dice, dice.between(1, 6)) + u',' + digits(dice, dice.between(50, 1500));
    }
}

// Pieces of typing that are no digits: separators, signs, blanks, letters,
// exponents, and characters from other scripts and keyboards.
const QStringList kOddPieces{
    QStringLiteral(","),      QStringLiteral("."),      QStringLiteral(".,"),
    QStringLiteral("-"),      QStringLiteral("+"),      QStringLiteral("+-"),
    QStringLiteral(" "),      QStringLiteral("   "),    QStringLiteral("e"),
    QStringLiteral("E5"),     QStringLiteral("e-7"),    QStringLiteral("E+400"),
    QStringLiteral("k"),      QStringLiteral("abc"),    QStringLiteral("O"),
    QStringLiteral("l"),      QStringLiteral("x"),      QStringLiteral("0x1F"),
    QStringLiteral("NaN"),    QStringLiteral("inf"),    QStringLiteral("'"),
    QStringLiteral("/"),      QStringLiteral("%"),      QStringLiteral("ä"),
    QStringLiteral("ß"),      QStringLiteral("µ"),      QStringLiteral("€"),
    QStringLiteral("½"),      QStringLiteral("²"),      QStringLiteral("°"),
    QStringLiteral("Ω"),      QStringLiteral("∞"),      QStringLiteral("\u2212"),
    QStringLiteral("\u00a0"), QStringLiteral("\u2009"), QStringLiteral("\u200b"),
    QStringLiteral("１２"),   QStringLiteral("٣"),      QStringLiteral("e\u0301"),
    QStringLiteral("😀"),      QStringLiteral("\t"),     QStringLiteral("\u202e"),
};

// Anything: digits mixed with odd pieces.
QString oddText(Dice& dice) {
    QString text;
    const int pieces = dice.between(1, 5);
    for (int i = 0; i < pieces; ++i) {
        const int kind = dice.below(20);
        if (kind < 8) {
            text += digits(dice, dice.between(1, 4));
        } else if (kind < 9) {
            text += digits(dice, dice.between(16, 400));
        } else {
            text += dice.pick(kOddPieces);
        }
    }
    return text;
}

const QStringList kCountPicks{
    "1",
    "2",
    "5",
    "10",
    "50",
    "60",
    "100",
    "250",
    "440",
    "1000",
    "2000",
    "9600",
    "10000",
    "44100",
    "100000",
    "1000000",
    "8000000",
    "16000000",
    "32000000",
    "0,1",
    "0,5",
    "0,01",
    "2.5",
    "1.000",
    "61,03515625",
    "0,0000073",
    "0,000001",
    "0,2384185791015625",
    "0,1518695137138171",
    "0,15",
    "0,2",
    "0,05",
    "-1",
    "-1000",
    "0",
    "-0",
    "0,0",
    " 1000 ",
    "1.000,5",
    "1,2,3",
    "   ",
    "",
    "1k",
};

const QStringList kCrystalPicks{
    "16",      "3,6864",   "3.6864",       "7.3728", "8",        "20",     "1",     "0,5",
    "0,1",     "0,015625", "0,0156",       "0,017",  "0,016",    "0,0155", "0,012", "0,008",
    "2147,48", "2147,483", "2147,4836475", "2148",   "10000",    "-16",    "-0,5",  "0",
    "-0",      "1.000",    " 16 ",         "16,000", "0,000001", "14.746", "",      "abc",
};

const QStringList kResistorPicks{
    "4.7",
    "1.000",
    "0,1",
    "0,2",
    "-0,3",
    "1000",
    "470",
    "-100",
    "100",
    "1E308",
    "1e308",
    "1" + QString(308, u'0'),
    "17" + QString(307, u'0'),
    QStringLiteral("-17") + QString(307, u'0'),
    "0,0000000001",
    "   ",
    "abc",
    "1k",
    "4k7",
    "2.2k",
    "0R47",
    "1M5",
    "",
};

const QStringList kVoltagePicks{
    "12",
    "5",
    "0",
    "-12",
    "4.5",
    "0,001",
    "-0,001",
    "230",
    " 12",
    "",
    "1" + QString(300, u'0'),
    "1" + QString(18, u'0'),
};

// Crystal and count together, where the timer search has its edges: exact
// fits, the longest intervals, too slow crystals, deviations at their limit;
// and where the press refuses a crystal: at 0 Hz, and not before the count
// was read.
const QList<std::pair<QString, QString>> kEdgePairs{
    {"0,015625", "0,1518695137138171"},
    {"0,016", "0,2"},
    {"0,016", "0,15"},
    {"0,0156", "0,1"},
    {"0,017", "0,1"},
    {"16", "0,2384185791015625"},
    {"16", "61,03515625"},
    {"16", "0,0000073"},
    {"16", "32000000"},
    {"3,6864", "1000"},
    {"2147,48", "1"},
    {"2147,483647", "1000"},
    {"0,000001", "1"},
    {"0,0000006", "1"},
    {"0,0000005", "1000"},
    {"0,0000004", "0,000390625"},
    {"-16", "abc"},
};

// Whole divider setups, R1 to R6 and U, where the computation has its edges:
// a tiny total, cancelling resistors, totals beyond a double, and node
// voltages beyond the rounding's range after the first ones were fine.
const QList<QStringList> kDividerEdgeCases{
    {"0,1", "0,2", "-0,3", "0", "0", "0", "12"},
    {"100", "-100", "0", "0", "0", "0", "12"},
    {"1E308", "1E308", "0", "0", "0", "0", "12"},
    {"1" + QString(308, u'0'), "1" + QString(308, u'0'), "", "", "", "", "5"},
    {"1", "-1000000000", "1000000000", "0", "0", "0", "1000"},
    {"1", "1", "-1000000000000", "1000000000000", "0", "0", "100000"},
    {"1", "1", "1", "1", "-2000000000", "2000000000", "1000"},
    {"1", "1", "0", "0", "0", "0", "-0,001"},
    {"470", "330", "220", "100", "47", "22", "5"},
    {"4.7", "10", "", "", "", "", "5"},
    {"1000", "1000", "1000", "1000", "1000", "1000", "4.5"},
};

// The dialog for a wanted voltage: wanted voltages between 0 and the
// usual input voltages, at their ends and beyond them, and totals of the
// series' range, at its ends and reversed.
const QStringList kWantedVoltagePicks{
    "3,3",  "3.3",   "5", "2,5", "1", "0,5", "1,8", "9",
    "11,9", "0,001", "6", "12",  "0", "-5",  "",    "abc",
};

const QStringList kTotalPicks{
    "10",  "100",      "1000", "4700", "10000", "100000", "1000000", "9990000",
    "470", "10000000", "20,5", "20,9", "0",     "-1",     "",        "abc",
};

QString countText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 30) {
        return dice.pick(kCountPicks);
    }
    if (kind < 65) {
        return numberText(dice, 7, 3);
    }
    if (kind < 70) {
        return smallNumber(dice);
    }
    if (kind < 72) {
        return longNumber(dice);
    }
    return oddText(dice);
}

QString crystalText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 45) {
        return dice.pick(kCrystalPicks);
    }
    if (kind < 75) {
        return numberText(dice, 3, 6);
    }
    if (kind < 80) {
        return smallNumber(dice);
    }
    if (kind < 82) {
        return longNumber(dice);
    }
    return oddText(dice);
}

QString resistorText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 22) {
        return QStringLiteral("0");
    }
    if (kind < 30) {
        return QString();
    }
    if (kind < 75) {
        return numberText(dice, 6, 5);
    }
    if (kind < 85) {
        return dice.pick(kResistorPicks);
    }
    if (kind < 87) {
        return longNumber(dice);
    }
    return oddText(dice);
}

QString voltageText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 45) {
        return numberText(dice, 3, 15);
    }
    if (kind < 65) {
        return dice.pick(kVoltagePicks);
    }
    if (kind < 68) {
        return longNumber(dice);
    }
    return oddText(dice);
}

// An input voltage typed into the dialog: mostly one that a divider is
// built for.
QString dialogVoltageText(Dice& dice) {
    static const QStringList kPicks{"12", "5", "9", "24", "3,3", "230", "-12", "4.5", "1", "0,5"};
    return dice.percent(70) ? dice.pick(kPicks) : voltageText(dice);
}

QString wantedVoltageText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 50) {
        return dice.pick(kWantedVoltagePicks);
    }
    if (kind < 85) {
        return numberText(dice, 2, 8);
    }
    if (kind < 90) {
        return smallNumber(dice);
    }
    if (kind < 92) {
        return longNumber(dice);
    }
    return oddText(dice);
}

QString totalText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 55) {
        return dice.pick(kTotalPicks);
    }
    if (kind < 92) {
        return numberText(dice, 7, 3);
    }
    return oddText(dice);
}

// ---------------------------------------------------------------------------
// Typing into a single-line field, as a user does it.

enum class Edit { Replace, Overtype, Append, Prepend, Paste, Clear };

const char* editName(Edit how) {
    switch (how) {
        case Edit::Replace:
            return "select all, delete, type";
        case Edit::Overtype:
            return "select all, type over";
        case Edit::Append:
            return "End, type";
        case Edit::Prepend:
            return "Home, type";
        case Edit::Paste:
            return "select all, paste";
        case Edit::Clear:
            return "select all, delete";
    }
    return "";
}

// Characters that a key press can bring in (a tab moves the focus instead).
bool typeable(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

Edit chooseEdit(Dice& dice, const QString& before, const QString& text) {
    if (text.isEmpty()) {
        return Edit::Clear;
    }
    // Long texts are pasted, not typed key by key; so are characters that no
    // key press brings in.
    if (text.size() > 64 || !typeable(text)) {
        return Edit::Paste;
    }
    const int kind = dice.below(100);
    if (kind < 35) {
        return Edit::Replace;
    }
    if (kind < 55) {
        return Edit::Overtype;
    }
    if (kind < 80) {
        return Edit::Paste;
    }
    // Appending or prepending keeps the field well below Qt's length limit.
    if (before.size() + text.size() > 4000) {
        return Edit::Replace;
    }
    return kind < 92 ? Edit::Append : Edit::Prepend;
}

// Puts `text` into `field` the way `how` says and returns what the field
// must show afterwards.
QString edit(QLineEdit* field, Edit how, const QString& text) {
    const QString before = field->text();
    switch (how) {
        case Edit::Clear:
        case Edit::Replace:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            typeKeys(field, text);
            return text;
        case Edit::Overtype:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeKeys(field, text);
            return text;
        case Edit::Append:
            QTest::keyClick(field, Qt::Key_End);
            typeKeys(field, text);
            return before + text;
        case Edit::Prepend:
            QTest::keyClick(field, Qt::Key_Home);
            typeKeys(field, text);
            return text + before;
        case Edit::Paste:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return text;
    }
    return before;
}

// Backspace removes one character (a code point) before the cursor.
QString withoutLast(const QString& text, int count) {
    QList<uint> codePoints = text.toUcs4();
    codePoints.resize(std::max<qsizetype>(0, codePoints.size() - count));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}

// ---------------------------------------------------------------------------
// What the windows show, and what the core says a press must show.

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

// Label6 under a setting of `mode`.
QString valueCaption(TimerMode mode) {
    return mode == TimerMode::Compare ? QStringLiteral("Vergleichswert:")
                                      : QStringLiteral("Timervorgabewert:");
}

const char* modeName(TimerMode mode) {
    return mode == TimerMode::Compare ? "compare" : "overflow";
}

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
struct TeilerZielView {
    QString uEingang;
    QString uZiel;
    QString reihe;
    QString gesamtMin;
    QString gesamtMax;
    int current = -1;
};

// What the dialog shows for its fields: the pairs, or the text below the
// empty table; and the kind of answer, for the statistics.
struct TeilerZielAnswer {
    std::vector<TeilerZielZeile> pairs;
    QString message;
    QString kind;
};

TimerView freshTimer() {
    TimerView view;
    view.crystal = QStringLiteral("16");
    view.count = QStringLiteral("1");
    return view;
}

// Reads the timer window; `problems` gets what no user action can explain.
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

DividerView readDivider(const TeilerPage& page) {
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
    for (int k = 0; k < TeilerPage::kResistors; ++k) {
        compareText(found, QStringLiteral("txtR_%1").arg(k), shown.resistors[k],
                    expected.resistors[k]);
    }
    const QStringList& names = TeilerPage::resultNames();
    for (int i = 0; i < names.size(); ++i) {
        compareText(found, names[i], shown.results[i], expected.results[i]);
    }
    return found;
}

QString normalized(const QString& text) {
    return fromStd(NormalizeComma(toStd(text)));
}

// What a press must lead to besides the window's new state.
struct PressOutcome {
    QStringList messages;     // as the boxes show them
    QString kind;             // for the statistics
    QStringList alsoCounted;  // further kinds for the statistics
};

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

// The program `kept` with the program's rate into the window's model: the
// listing and the line about the rate.
void showProgram(const KeptProgram& kept, TimerView& view) {
    view.code = shownProgram(kept.setup);
    view.baudLine = baudLineOf(kept);
    view.baudLineShown = !view.baudLine.isEmpty();
}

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

// The press of buttGeneriereCode on `view`, which becomes what the window must
// show afterwards, in the mode of its option; `kept` becomes what the window
// keeps. The steps are checked once more against the core's whole press in
// one call; `inconsistency` names a disagreement.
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

// The press of buttRechne on `view`, likewise. A success is checked once more
// against the whole computation in one call; `inconsistency` names a
// disagreement.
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
        for (int row = 1; row <= TeilerPage::kResistors; ++row) {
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

// What the timer window's fields, timer, beeper and mode give a press.
TimerPressInput timerInput(const TimerView& view) {
    return TimerPressInput{.quarz = toStd(view.crystal),
                           .intAnzahl = toStd(view.count),
                           .timerNumber = static_cast<std::uint8_t>(view.timer),
                           .beeper = view.beeper,
                           .mode = view.mode};
}

// The list of all settings as it opens on the window `view`: the core's rows
// for its fields as they are; the current one that of the setting shown,
// while the fields, the timer and the mode still say what it was shown for;
// else the one a press with the window's timer and mode shows (after a
// search that fails, the other timer's in that mode); else the first that
// can be taken, else the first. `inconsistency` names rows out of their
// order (Timer0 before Timer1, and each timer's overflow rows before its
// compare rows) and a row of the press's choice other than the core's
// PressChoiceRow.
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

// A row of the list taken into the window: it shows what a press with the
// window's fields and beeper, the row's timer and the row's mode shows when
// the search of that mode chooses the row's prescaler; the two fields are
// written back as that press normalises them, and the timer and mode options
// follow the row. `inconsistency` names a row that the list
// offers but the press would not show, a row of the search's own choice whose
// figures differ from the search's, and a row that the core's
// ChooseTimerCandidate shows otherwise.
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

QStringList rowTexts(const TimerSettingRow& row) {
    QStringList texts;
    for (const std::string& text : row.texts) {
        texts.append(fromStd(text));
    }
    return texts;
}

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

// The baud table as it opens on the window's crystal as typed, with the
// program's rate `baud`: the core's rows, that rate's row marked, or the
// refusal as the message box shows it.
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

// The dialog for a wanted voltage as it opens over the divider window: the
// window's input voltage as typed there, the rest as the core's defaults.
TeilerZielView openedTeilerZiel(const QString& uEingang) {
    const TeilerZielInput defaults;
    return TeilerZielView{.uEingang = uEingang,
                          .uZiel = QString(),
                          .reihe = fromStd(defaults.reihe),
                          .gesamtMin = fromStd(defaults.gesamtMin),
                          .gesamtMax = fromStd(defaults.gesamtMax),
                          .current = -1};
}

// While the wanted voltage is empty the dialog says that it waits for one;
// otherwise it shows what the core answers for its fields.
TeilerZielAnswer answerFor(const TeilerZielView& view) {
    TeilerZielAnswer answer;
    if (view.uZiel.isEmpty()) {
        answer.message = shownText(WantedVoltageMissingHint());
        answer.kind = QStringLiteral("divider target: waits");
        return answer;
    }
    const TeilerZielResult result =
        RunTeilerZiel({toStd(view.uEingang), toStd(view.uZiel), toStd(view.reihe),
                       toStd(view.gesamtMin), toStd(view.gesamtMax)});
    if (const auto* pairs = std::get_if<std::vector<TeilerZielZeile>>(&result)) {
        answer.pairs = *pairs;
        answer.kind = QStringLiteral("divider target: pairs shown");
    } else if (const auto* refusal = std::get_if<TeilerZielMeldung>(&result)) {
        answer.message = shownText(refusal->text);
        answer.kind = QStringLiteral("divider target: refused");
    } else {
        const CalcErrorKind kind = std::get<CalcErrorKind>(result);
        answer.message = shownText(ErrorMessage(kind));
        answer.kind = QStringLiteral("divider target: ") + QLatin1String(KindName(kind));
    }
    return answer;
}

QStringList differences(const TeilerZielPage& shown, const TeilerZielView& expected,
                        const TeilerZielAnswer& answer) {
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

        g_actionStartedMs = nowMs();
        action.perform();
        // What an event loop does between two user events: repaints, layout
        // requests, the deletion of closed windows and dialogs.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString problem = check();
        g_actionStartedMs = 0;
        return problem;
    }

    void note(const QString& description) {
        const QString line = QStringLiteral("#%1 %2").arg(index_).arg(description);
        log_.push_back(line);
        if (log_.size() > kLogSize) {
            log_.pop_front();
        }
        copyInto(g_note.header,
                 QStringLiteral("random user: seed %1, action #%2 of %3; again with: "
                                "bash scripts/random-user.sh %2 %1")
                     .arg(seed_)
                     .arg(index_)
                     .arg(actions_)
                     .toUtf8());
        copyInto(g_note.lines[static_cast<std::size_t>(g_note.count % kLogSize)], line.toUtf8());
        ++g_note.count;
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
        const TeilerPage page(launcher::dividerWindow().data());
        QLineEdit* voltage = page.voltage();
        const int roll = dice_.below(100);
        if (roll < 40) {
            const int k = dice_.below(TeilerPage::kResistors);
            QLineEdit* field = page.resistor(k);
            // Now and then the negative of another resistor, for a total of zero.
            QString text = resistorText(dice_);
            if (dice_.percent(8)) {
                const QString other =
                    divider_->resistors[dice_.below(TeilerPage::kResistors)].trimmed();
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
                              .arg(setup.mid(0, TeilerPage::kResistors).join(u' '),
                                   quoted(setup.at(TeilerPage::kResistors))),
                          [this, page, voltage, setup] {
                              for (int k = 0; k < TeilerPage::kResistors; ++k) {
                                  divider_->resistors[k] =
                                      edit(page.resistor(k),
                                           setup.at(k).isEmpty() ? Edit::Clear : Edit::Paste,
                                           setup.at(k));
                              }
                              divider_->voltage =
                                  edit(voltage, Edit::Paste, setup.at(TeilerPage::kResistors));
                          }};
        }
        if (roll < 60) {
            const int k = dice_.below(TeilerPage::kResistors + 1);
            if (k == TeilerPage::kResistors) {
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
    Action openTarget(const TeilerPage& page) {
        const bool byKey = dice_.percent(50);
        return Action{byKey ? QStringLiteral("divider: F3 in txtR_0")
                            : QStringLiteral("divider: right click on LabelUR_0, choose '%1'")
                                  .arg(TeilerPage::teilerZielEntry()),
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
        const TeilerZielPage page = TeilerPage(launcher::dividerWindow().data()).teilerZiel();
        if (page.window() == nullptr) {
            return Action{QStringLiteral("wait: the dialog for a wanted voltage is missing"),
                          [] {}};
        }
        // Without pairs to take the user mostly types; with them, takes one.
        const int pairs = static_cast<int>(targetAnswer().pairs.size());
        const bool shown = pairs > 0;
        const int roll = dice_.below(100);
        if (roll < (shown ? 10 : 45)) {
            return typeIntoTarget("txtUZiel", page.wantedVoltage(), &TeilerZielView::uZiel,
                                  wantedVoltageFor(target_->uEingang));
        }
        if (roll < (shown ? 14 : 65)) {
            return typeIntoTarget("dialog txtUEingang", page.inputVoltage(),
                                  &TeilerZielView::uEingang, dialogVoltageText(dice_));
        }
        if (roll < (shown ? 17 : 73)) {
            const bool smallest = dice_.percent(50);
            return smallest ? typeIntoTarget("txtGesamtMin", page.smallestTotal(),
                                             &TeilerZielView::gesamtMin, totalText(dice_))
                            : typeIntoTarget("txtGesamtMax", page.largestTotal(),
                                             &TeilerZielView::gesamtMax, totalText(dice_));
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
    Action typeIntoTarget(const QString& name, QLineEdit* field, QString TeilerZielView::*member,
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
    Action chooseSeries(const TeilerZielPage& page) {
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
    const TeilerZielAnswer& targetAnswer() {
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
        const TeilerZielAnswer& answer = targetAnswer();
        target_->current = answer.pairs.empty() ? -1 : 0;
        ++outcomes_[answer.kind];
    }

    // The marked pair taken, when there is one: its resistors and the
    // dialog's input voltage go into the window, whose press then runs as
    // buttRechne's.
    void takeMarkedPair() {
        const std::vector<TeilerZielZeile>& pairs = targetAnswer().pairs;
        if (target_->current < 0 || static_cast<std::size_t>(target_->current) >= pairs.size()) {
            ++outcomes_[QStringLiteral("divider target: nothing to take")];
            return;
        }
        const TeilerPressInput felder = TeilerZielFelder(
            pairs[static_cast<std::size_t>(target_->current)].paar, toStd(target_->uEingang));
        DividerView before = *divider_;
        for (int k = 0; k < TeilerPage::kResistors; ++k) {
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
                differences(readDivider(TeilerPage(launcher::dividerWindow().data())), *divider_);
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
        const TeilerZielPage page = TeilerPage(launcher::dividerWindow().data()).teilerZiel();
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
    std::optional<TeilerZielView> target_;
    std::optional<TeilerZielAnswer> answer_;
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
            CrashGuard guard(timeoutMs);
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

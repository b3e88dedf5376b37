// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_page.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "context_menu.h"
#include "core/baud_rate_table.h"
#include "core/number_text.h"
#include "core/timer_messages.h"
#include "core/timer_setting_list.h"
#include "focus_chain.h"
#include "ui/marked_row.h"

namespace brisko::ui::testing {

const QStringList& TimerPage::resultNames() {
    static const QStringList names{"labelteiler", "LabelFrequenz", "LabelAbstand",
                                   "LabelTimervorgabe"};
    return names;
}

const QStringList& TimerPage::captionNames() {
    static const QStringList names{"Label3", "Label4", "Label5", "Label6"};
    return names;
}

QComboBox* TimerPage::crystal() const {
    return control<QComboBox>(QStringLiteral("ComboQuarz"));
}

QLineEdit* TimerPage::count() const {
    return control<QLineEdit>(QStringLiteral("txtIntAnzahl"));
}

QRadioButton* TimerPage::timerOption(int timer) const {
    return control<QRadioButton>(QStringLiteral("Timerwahl_%1").arg(timer));
}

QRadioButton* TimerPage::modeOption(TimerMode mode) const {
    return control<QRadioButton>(
        QStringLiteral("Betriebsart_%1").arg(mode == TimerMode::Compare ? 1 : 0));
}

QCheckBox* TimerPage::beeper() const {
    return control<QCheckBox>(QStringLiteral("CheckPiepser"));
}

QPushButton* TimerPage::calculateButton() const {
    return control<QPushButton>(QStringLiteral("buttGeneriereCode"));
}

QPushButton* TimerPage::toolsButton() const {
    return control<QPushButton>(QStringLiteral("buttWeitereWerkzeuge"));
}

QPlainTextEdit* TimerPage::code() const {
    return control<QPlainTextEdit>(QStringLiteral("code"));
}

QList<QLabel*> TimerPage::resultLabels() const {
    QList<QLabel*> labels;
    for (const QString& name : resultNames()) {
        labels.append(control<QLabel>(name));
    }
    return labels;
}

QLabel* TimerPage::valueCaption() const {
    return control<QLabel>(QStringLiteral("Label6"));
}

QLabel* TimerPage::chipLine() const {
    return control<QLabel>(QStringLiteral("LabelChip"));
}

QLabel* TimerPage::baudLine() const {
    return control<QLabel>(QStringLiteral("LabelBaud"));
}

QAction* TimerPage::saveEntry() const {
    return control<QAction>(QStringLiteral("mnuProgrammSpeichern"));
}

QStringList TimerPage::results() const {
    QStringList texts;
    for (const QLabel* label : resultLabels()) {
        texts.append(label->text());
    }
    return texts;
}

void TimerPage::setCrystal(const QString& text) const {
    const int entry = crystal()->findText(text, Qt::MatchExactly);
    if (entry >= 0) {
        crystal()->setCurrentIndex(entry);
    } else {
        typeInto(crystal()->lineEdit(), text);
    }
}

void TimerPage::setCount(const QString& text) const {
    typeInto(count(), text);
}

void TimerPage::chooseTimer(int timer) const {
    QTest::mouseClick(timerOption(timer), Qt::LeftButton);
}

void TimerPage::chooseMode(TimerMode mode) const {
    QTest::mouseClick(modeOption(mode), Qt::LeftButton);
}

void TimerPage::setBeeper(bool on) const {
    if (beeper()->isChecked() != on) {
        QTest::mouseClick(beeper(), Qt::LeftButton);
    }
}

void TimerPage::press() const {
    QTest::mouseClick(calculateButton(), Qt::LeftButton);
}

void TimerPage::save() const {
    saveEntry()->trigger();
}

namespace {

// Ctrl+`key` in `window`, made active first: a window shortcut acts in the
// active window only. False when the window did not become active.
bool shortcutInActiveWindow(QWidget* window, Qt::Key key) {
    if (!makeActive(window)) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key, Qt::ControlModifier);
    return true;
}

}  // namespace

bool TimerPage::saveByShortcut() const {
    return shortcutInActiveWindow(window(), Qt::Key_S);
}

QAction* TimerPage::listEntry() const {
    return control<QAction>(QStringLiteral("mnuAlleTimereinstellungen"));
}

QString TimerPage::listEntryText() {
    return QStringLiteral("Alle Timereinstellungen …");
}

frmTimerListe* TimerPage::list() const {
    return window()->findChild<frmTimerListe*>(QStringLiteral("frmTimerListe"));
}

frmTimerListe* TimerPage::openListByShortcut() const {
    return shortcutInActiveWindow(window(), Qt::Key_T) ? list() : nullptr;
}

frmTimerListe* TimerPage::openListFromMenu() const {
    return chooseFromRightClickMenu(resultLabels().first(), listEntryText()) ? list() : nullptr;
}

QAction* TimerPage::baudEntry() const {
    return control<QAction>(QStringLiteral("mnuBaudraten"));
}

QString TimerPage::baudEntryText() {
    return QStringLiteral("Baudraten für diesen Quarz …");
}

frmBaudraten* TimerPage::baudTable() const {
    return window()->findChild<frmBaudraten*>(QStringLiteral("frmBaudraten"));
}

frmBaudraten* TimerPage::openBaudTableByShortcut() const {
    return shortcutInActiveWindow(window(), Qt::Key_B) ? baudTable() : nullptr;
}

frmBaudraten* TimerPage::openBaudTableFromMenu() const {
    return chooseFromRightClickMenu(control<QLabel>(QStringLiteral("Label1")), baudEntryText())
               ? baudTable()
               : nullptr;
}

QTableWidget* BaudTablePage::grid() const {
    return control<QTableWidget>(QStringLiteral("gridBaudraten"));
}

QPushButton* BaudTablePage::takeButton() const {
    return control<QPushButton>(QStringLiteral("buttUebernehmen"));
}

QPushButton* BaudTablePage::closeButton() const {
    return control<QPushButton>(QStringLiteral("buttSchliessen"));
}

QStringList BaudTablePage::headers() const {
    QStringList texts;
    for (int c = 0; c < grid()->columnCount(); ++c) {
        texts.append(grid()->horizontalHeaderItem(c)->text());
    }
    return texts;
}

QList<QStringList> BaudTablePage::rows() const {
    QList<QStringList> all;
    for (int r = 0; r < grid()->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid()->columnCount(); ++c) {
            texts.append(grid()->item(r, c)->text());
        }
        all.append(texts);
    }
    return all;
}

int BaudTablePage::rowOf(int baud) const {
    const QString text = QString::fromStdString(ToText(static_cast<std::int32_t>(baud)));
    for (int r = 0; r < grid()->rowCount(); ++r) {
        if (grid()->item(r, kBaudColumnRate)->text() == text) {
            return r;
        }
    }
    return -1;
}

int BaudTablePage::marked() const {
    return markedRow(grid());
}

bool BaudTablePage::isBold(int row) const {
    return grid()->item(row, 0)->font().bold();
}

bool BaudTablePage::isRed(int row, int column) const {
    const QTableWidgetItem* cell = grid()->item(row, column);
    return cell->background().style() != Qt::NoBrush &&
           cell->background().color() == frmBaudraten::failingBackground();
}

void BaudTablePage::goToRow(int row) const {
    QTableWidget* table = grid();
    table->setFocus();
    while (marked() < row) {
        const int before = marked();
        QTest::keyClick(table, Qt::Key_Down);
        if (marked() == before) {
            return;
        }
    }
    while (marked() > row) {
        const int before = marked();
        QTest::keyClick(table, Qt::Key_Up);
        if (marked() == before) {
            return;
        }
    }
}

void BaudTablePage::clickRow(int row) const {
    QTableWidget* table = grid();
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void BaudTablePage::doubleClickRow(int row) const {
    QTableWidget* table = grid();
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void BaudTablePage::pressKey(Qt::Key key) const {
    QTest::keyClick(grid(), key);
}

QTableWidget* TimerListPage::grid() const {
    return control<QTableWidget>(QStringLiteral("gridEinstellungen"));
}

QPushButton* TimerListPage::takeButton() const {
    return control<QPushButton>(QStringLiteral("buttUebernehmen"));
}

QPushButton* TimerListPage::closeButton() const {
    return control<QPushButton>(QStringLiteral("buttSchliessen"));
}

QStringList TimerListPage::headers() const {
    QStringList texts;
    for (int c = 0; c < grid()->columnCount(); ++c) {
        texts.append(grid()->horizontalHeaderItem(c)->text());
    }
    return texts;
}

QList<QStringList> TimerListPage::rows() const {
    QList<QStringList> all;
    for (int r = 0; r < grid()->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid()->columnCount(); ++c) {
            texts.append(grid()->item(r, c)->text());
        }
        all.append(texts);
    }
    return all;
}

int TimerListPage::rowOf(int timer, int prescaler, TimerMode mode) const {
    const QString timerText = QStringLiteral("Timer%1").arg(timer);
    const QString prescalerText = QString::number(prescaler);
    const QString modeText = QString::fromStdString(TimerModeName(mode));
    for (int r = 0; r < grid()->rowCount(); ++r) {
        if (grid()->item(r, kColumnTimer)->text() == timerText &&
            grid()->item(r, kColumnTeiler)->text() == prescalerText &&
            grid()->item(r, kColumnBetriebsart)->text() == modeText) {
            return r;
        }
    }
    return -1;
}

bool TimerListPage::isBold(int row) const {
    return grid()->item(row, 0)->font().bold();
}

void TimerListPage::goToRow(int row) const {
    QTableWidget* table = grid();
    while (markedRow(table) < row) {
        const int before = markedRow(table);
        QTest::keyClick(table, Qt::Key_Down);
        if (markedRow(table) == before) {
            return;
        }
    }
    while (markedRow(table) > row) {
        const int before = markedRow(table);
        QTest::keyClick(table, Qt::Key_Up);
        if (markedRow(table) == before) {
            return;
        }
    }
}

void TimerListPage::clickRow(int row) const {
    QTableWidget* table = grid();
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TimerListPage::doubleClickRow(int row) const {
    QTableWidget* table = grid();
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    // A double click is a press, a release and a double-click event.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TimerListPage::pressKey(Qt::Key key) const {
    QTest::keyClick(grid(), key);
}

}  // namespace brisko::ui::testing

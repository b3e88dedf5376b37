// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The timer window as its tests see it: the fields, the result labels, the
// program field, and the moves of its user.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>

#include "core/timer_mode.h"
#include "ui/frmBaudraten.h"
#include "ui/frmTimer.h"
#include "ui/frmTimerListe.h"
#include "window_page.h"

namespace brisko::ui::testing {

class TimerPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    // The result labels from top to bottom: prescaler, frequency, interval
    // and preload.
    static const QStringList& resultNames();
    // The captions beside them, in the same order.
    static const QStringList& captionNames();

    QComboBox* crystal() const;                      // ComboQuarz
    QLineEdit* count() const;                        // txtIntAnzahl
    QRadioButton* timerOption(int timer) const;      // Timerwahl_0, Timerwahl_1
    QRadioButton* modeOption(TimerMode mode) const;  // Betriebsart_0, Betriebsart_1
    QCheckBox* beeper() const;                       // CheckPiepser
    QPushButton* calculateButton() const;            // buttGeneriereCode
    QPushButton* toolsButton() const;                // buttWeitereWerkzeuge
    QPlainTextEdit* code() const;
    QList<QLabel*> resultLabels() const;
    QLabel* valueCaption() const;  // Label6, the caption of the preload or compare value
    QLabel* chipLine() const;      // LabelChip, what the program reaches on the chip
    QLabel* baudLine() const;      // LabelBaud, that the program's baud rate does not work
    // "Programm speichern unter …", the entry of the program field's menu.
    QAction* saveEntry() const;

    // The results as shown, in the order of resultNames().
    QStringList results() const;

    // Picks the entry when the list has it, otherwise types the text.
    void setCrystal(const QString& text) const;
    void setCount(const QString& text) const;
    void chooseTimer(int timer) const;
    void chooseMode(TimerMode mode) const;
    void setBeeper(bool on) const;
    void press() const;
    void save() const;
    // Ctrl+S in the window, made active as the user's window is, with the
    // focus where it is. False when the window did not become active.
    bool saveByShortcut() const;

    // "Alle Timereinstellungen …", the entry of the window's context menu,
    // and its text there.
    QAction* listEntry() const;
    static QString listEntryText();
    // The list of all settings while it is open, or null.
    frmTimerListe* list() const;
    // Ctrl+T in the window, made active as the user's window is, with the
    // focus where it is; the list that opened, or null.
    frmTimerListe* openListByShortcut() const;
    // A right click on the first result and the menu's entry; the list that
    // opened, or null (also when the entry is disabled).
    frmTimerListe* openListFromMenu() const;

    // "Baudraten für diesen Quarz …", likewise: the entry, its text, the
    // table while it is open, Ctrl+B, and the menu of a right click on the
    // crystal's caption.
    QAction* baudEntry() const;
    static QString baudEntryText();
    frmBaudraten* baudTable() const;
    frmBaudraten* openBaudTableByShortcut() const;
    frmBaudraten* openBaudTableFromMenu() const;
};

// The baud table as its tests see it.
class BaudTablePage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    QTableWidget* grid() const;        // gridBaudraten
    QPushButton* takeButton() const;   // buttUebernehmen
    QPushButton* closeButton() const;  // buttSchliessen

    QStringList headers() const;
    QList<QStringList> rows() const;
    // The row of `baud`, or -1.
    int rowOf(int baud) const;
    // The row the table marks, or -1.
    int marked() const;
    bool isBold(int row) const;
    // Whether the cell is filled in the colour of a rate that does not work.
    bool isRed(int row, int column) const;

    void goToRow(int row) const;  // with the arrow keys, from the marked row
    void clickRow(int row) const;
    void doubleClickRow(int row) const;
    void pressKey(Qt::Key key) const;  // to the grid
};

// The list of all timer settings as its tests see it.
class TimerListPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    QTableWidget* grid() const;        // gridEinstellungen
    QPushButton* takeButton() const;   // buttUebernehmen
    QPushButton* closeButton() const;  // buttSchliessen

    QStringList headers() const;
    // The texts of each row, column by column.
    QList<QStringList> rows() const;
    // The row of `timer`, `prescaler` and `mode`, or -1.
    int rowOf(int timer, int prescaler, TimerMode mode = TimerMode::Overflow) const;
    // Whether the row is drawn in bold.
    bool isBold(int row) const;

    // Makes `row` the current one with the arrow keys, as a keyboard user does.
    void goToRow(int row) const;
    void clickRow(int row) const;
    void doubleClickRow(int row) const;
    void pressKey(Qt::Key key) const;  // to the grid, which has the focus
};

using ShownTimer = ShownWindow<frmTimer, TimerPage>;

}  // namespace brisko::ui::testing

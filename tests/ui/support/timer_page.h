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

#include "frmTimer.h"
#include "window_page.h"

namespace brisko::ui::testing {

class TimerPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    // The result labels from top to bottom: prescaler, frequency, interval
    // and preload.
    static const QStringList& resultNames();

    QComboBox* crystal() const;                  // ComboQuarz
    QLineEdit* count() const;                    // txtIntAnzahl
    QRadioButton* timerOption(int timer) const;  // Timerwahl_0, Timerwahl_1
    QCheckBox* beeper() const;                   // CheckPiepser
    QPushButton* calculateButton() const;        // buttGeneriereCode
    QPlainTextEdit* code() const;
    QList<QLabel*> resultLabels() const;
    // "Programm speichern unter …", the entry of the program field's menu.
    QAction* saveEntry() const;

    // The results as shown, in the order of resultNames().
    QStringList results() const;

    // Picks the entry when the list has it, otherwise types the text.
    void setCrystal(const QString& text) const;
    void setCount(const QString& text) const;
    void chooseTimer(int timer) const;
    void setBeeper(bool on) const;
    void press() const;
    void save() const;
};

using ShownTimer = ShownWindow<frmTimer, TimerPage>;

}  // namespace brisko::ui::testing

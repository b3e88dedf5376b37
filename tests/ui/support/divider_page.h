// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The divider window as its tests see it: the voltage, R1 to R6, the result
// labels, and the moves of its user; and its dialog for a wanted voltage.

#include <tuple>

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>

#include "core/divider.h"
#include "ui/frmSpannungsteiler.h"
#include "window_page.h"

namespace brisko::ui::testing {

// The dialog that finds two resistors for a wanted voltage.
class DividerDesignPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    QLineEdit* inputVoltage() const;    // txtUEingang
    QLineEdit* wantedVoltage() const;   // txtUZiel
    QSpinBox* series() const;           // SpinReihe, by the series' names
    QLineEdit* smallestTotal() const;   // txtGesamtMin
    QLineEdit* largestTotal() const;    // txtGesamtMax
    QTableWidget* pairs() const;        // GridPaare
    QLabel* message() const;            // LabelMeldung
    QPushButton* chooseButton() const;  // buttUebernehmen
    QPushButton* closeButton() const;   // buttSchliessen

    // The texts of the table's cells, row by row, left to right.
    QList<QStringList> rows() const;

    // The series shown, and the one chosen by its name.
    QString seriesName() const;
    void chooseSeries(const QString& name) const;

    // Types the two voltages, the input voltage first.
    void enter(const QString& uEingang, const QString& uZiel) const;

    // A click on the table's row, which marks its pair; a double click,
    // which takes it.
    void clickRow(int row) const;
    void doubleClickRow(int row) const;
};

class DividerPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    // R1 to R6: the fields txtR_0 to txtR_5.
    static constexpr int kResistors = static_cast<int>(std::tuple_size_v<Widerstaende>);

    // The result labels: the total, the current, then U1 to U6.
    static const QStringList& resultNames();
    // The captions beside them, in the same order.
    static const QStringList& captionNames();

    QLineEdit* voltage() const;            // txtUEingang
    QLineEdit* resistor(int k) const;      // txtR_0 to txtR_5
    QPushButton* calculateButton() const;  // buttRechne
    QPushButton* toolsButton() const;      // buttWeitereWerkzeuge
    QList<QLabel*> resultLabels() const;

    QStringList resistorTexts() const;
    // The results as shown, in the order of resultNames().
    QStringList results() const;

    // Types the texts of R1 to R6, then the voltage.
    void enter(const QStringList& resistors, const QString& u) const;
    void press() const;

    // The entry of the window's context menu that opens the dialog for a
    // wanted voltage, and its shortcut.
    static QString teilerZielEntry();
    static constexpr Qt::Key kTeilerZielKey = Qt::Key_F3;

    // The dialog for a wanted voltage: the one open now, or a page without a
    // window.
    DividerDesignPage teilerZiel() const;
    // Opens the dialog with its shortcut, pressed in R1, or with a right
    // click on U1's result and the menu's entry, and waits until it is on
    // screen. The page of the dialog, or one without a window.
    DividerDesignPage openTeilerZielByKey() const;
    DividerDesignPage openTeilerZielFromMenu() const;
};

using ShownDivider = ShownWindow<frmSpannungsteiler, DividerPage>;

}  // namespace brisko::ui::testing

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include <QDialog>

#include "core/divider_design_press.h"
#include "core/divider_press.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace brisko::ui {

// The divider window's search for two resistors of a series that give a
// wanted voltage: the input voltage, the wanted voltage, the series and the
// range of the total in, the ten best pairs out, recomputed at every change
// of a field. Choosing a pair (a double click, Enter or "Übernehmen") hands
// the divider window its fields for that pair and closes the dialog.
class frmTeilerZiel : public QDialog {
    Q_OBJECT

  public:
    // `uEingang` is the divider window's input voltage, as typed there.
    explicit frmTeilerZiel(const QString& uEingang, QWidget* parent = nullptr);

  signals:
    // The divider window's fields for the chosen pair (DividerDesignFields).
    void pairChosen(const brisko::DividerPressInput& fields);

  private:
    void Rechne();                // every change of a field
    void onUebernehmenClicked();  // "Übernehmen", Enter, or a double click on a row
    void showPairs(const std::vector<DividerDesignRow>& rows);
    void showMeldung(const std::string& text);
    // What a screen reader adds to the dialog's controls when it comes to
    // them: the text below the table, or nothing while it is empty.
    void describeControls(const QString& text);

    QLabel* Label1 = nullptr;
    QLineEdit* txtUEingang = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtUZiel = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* SpinReihe = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtGesamtMin = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtGesamtMax = nullptr;
    QTableWidget* GridPaare = nullptr;
    QLabel* LabelMeldung = nullptr;
    QPushButton* buttUebernehmen = nullptr;
    QPushButton* buttSchliessen = nullptr;

    // The pairs the table shows, in its rows' order.
    std::vector<DividerDesignRow> pairs;
};

}  // namespace brisko::ui

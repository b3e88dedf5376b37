// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include <QColor>
#include <QDialog>

#include "core/baud_rate_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace brisko::ui {

// The standard baud rates for one crystal as a table: for each rate the UBRR,
// the rate the chip reaches and its error at normal speed and with U2X, and
// the verdict in words. The cells of a speed whose rate does not work there
// are filled in light red besides saying so. The program's rate is drawn in
// bold and marked when the table opens. The user takes a rate as the
// program's with a double click, Enter or "Übernehmen"; the dialog then
// closes. Escape or "Schließen" closes it without a change. Opened with
// open(), modal for the timer window only, and deleted when closed; it opens
// no larger than the free area of the screen and can be resized.
class frmBaudraten : public QDialog {
    Q_OBJECT

  public:
    frmBaudraten(const BaudTable& table, std::int32_t programBaud, QWidget* parent);

    // The fill of the cells of a speed whose rate does not work there, and
    // their text colour: dark on light whatever the system's colours, so the
    // text keeps its contrast.
    static QColor failingBackground();
    static QColor failingText();

  signals:
    // The user took `baud` as the program's rate.
    void baudChosen(std::int32_t baud);

  private:
    void onUebernehmenClicked();

    QLabel* LabelQuarz = nullptr;
    QTableWidget* gridBaudraten = nullptr;
    QLabel* LabelHinweis = nullptr;
    QPushButton* buttUebernehmen = nullptr;
    QPushButton* buttSchliessen = nullptr;

    std::vector<std::int32_t> rates;
};

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/timer_mode.h"
#include "core/timer_setting_list.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace brisko::ui {

// A row of the list by its timer, prescaler and mode: the one the timer
// window shows, to be selected when the list opens, or the one taken.
struct TimerListSelection {
    std::uint8_t timerNumber = 0;
    std::int16_t prescaler = 0;
    TimerMode mode = TimerMode::Overflow;
};

// Every timer setting that the searches weigh for the timer window's
// inputs, both timers in both modes, as a table: the one the search chooses
// for a timer and mode named so and in bold, those that do not fit named so
// with the reason. The user takes a row that fits into the timer window with
// a double click, Enter or "Übernehmen"; the list then closes. Escape or
// "Schließen" closes it without a change. Opened with open(), modal for the
// timer window only, and deleted when closed. It opens no larger than the
// free area of the screen, the table scrolling where it needs more, and can
// be resized.
class frmTimerListe : public QDialog {
    Q_OBJECT

  public:
    // Opens on the row `shown`, the one the window shows; without it, on the
    // row a press with `timerNumber` and `mode` shows (PressChoiceRow).
    frmTimerListe(std::vector<TimerSettingRow> rows, const std::string& caption,
                  std::optional<TimerListSelection> shown, std::uint8_t timerNumber, TimerMode mode,
                  QWidget* parent);

  signals:
    // The user took the row `row`.
    void settingChosen(const brisko::ui::TimerListSelection& row);

  private:
    void onGridEinstellungenRowChanged(int row);  // another row became the marked one
    void onUebernehmenClicked();

    QLabel* LabelVorgaben = nullptr;
    QTableWidget* gridEinstellungen = nullptr;
    QLabel* LabelHinweis = nullptr;
    QPushButton* buttUebernehmen = nullptr;
    QPushButton* buttSchliessen = nullptr;

    std::vector<TimerSettingRow> rows;
};

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <span>
#include <string_view>

#include <QSize>

class QDialog;
class QLabel;
class QPushButton;
class QString;
class QTableWidget;
class QWidget;

namespace brisko::ui {

// A table of rows to choose from, as the dialogs show them: the list of all
// timer settings, the baud rates and the pairs for a wanted voltage. Not
// editable; whole rows selected, one at a time; one line of text per cell;
// Tab leaves it and the arrows move between rows; the marked row is the one
// Enter takes (marked_row.h) and keeps its colours while another control has
// the focus. Empty: the dialog fills it.
QTableWidget* addChoiceTable(QWidget* parent, const char* name, const QString& accessibleName,
                             std::span<const std::string_view> headers, int rowCount);

// Every row as tall as the first, which holds one line of text like all, and
// the size that shows the whole filled table.
QSize wholeChoiceTable(QTableWidget* table);

// A double click on a row marks it and then does `take`, as "Übernehmen"
// does for the marked row.
void takeOnDoubleClick(QTableWidget* table, std::function<void()> take);

// The two buttons of a choice dialog.
struct ChoiceButtons {
    QPushButton* take = nullptr;   // "Übernehmen", the default button
    QPushButton* close = nullptr;  // "Schließen", closes without a change
};

// A dialog laid out from top to bottom: `caption`, the `table` (which takes
// the room the dialog gains), `hint`, and "Übernehmen" and "Schließen" in the
// platform's order, in that tab order. `take` runs on "Übernehmen" and on a
// double click; the dialog opens as large as the whole table where the
// screen has room, scrolling where it has not (fitOnScreen).
ChoiceButtons layOutChoiceDialog(QDialog* dialog, QLabel* caption, QTableWidget* table,
                                 QLabel* hint, std::function<void()> take);

}  // namespace brisko::ui

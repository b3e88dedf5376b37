// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmBaudraten.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/baud_messages.h"
#include "ui/application.h"
#include "ui/choice_table.h"
#include "ui/layout.h"
#include "ui/marked_row.h"
#include "ui/user_actions.h"

namespace brisko::ui {
namespace {

// Whether column `c` belongs to the U2X half of the table; the rate itself
// goes with normal speed, the one `$baud` sets.
bool isU2xColumn(std::size_t c) {
    return c >= kBaudColumnUbrrU2x;
}

bool isWordColumn(std::size_t c) {
    return c == kBaudColumnBewertung || c == kBaudColumnBewertungU2x;
}

}  // namespace

QColor frmBaudraten::failingBackground() {
    return {255, 204, 204};
}

QColor frmBaudraten::failingText() {
    return {0, 0, 0};
}

frmBaudraten::frmBaudraten(const BaudTable& table, std::int32_t programBaud, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmBaudraten"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Baudraten für diesen Quarz – ") + kProgramTitle);

    // Laid out like the list of all timer settings: the table takes the
    // room its texts need.
    LabelQuarz =
        addLabel(this, "LabelQuarz",
                 toQString(BaudTableCaption(table.crystal.crystalMHz, table.crystal.crystalHz)));
    // A crystal typed at length wraps rather than widen the dialog.
    LabelQuarz->setWordWrap(true);

    const auto& rows = table.rows;
    gridBaudraten = addChoiceTable(this, "gridBaudraten", QStringLiteral("Baudraten"),
                                   kBaudRateColumns, static_cast<int>(rows.size()));
    QFont bold = gridBaudraten->font();
    bold.setBold(true);
    int programRow = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const BaudRateCheck& check = rows[r].check;
        rates.push_back(check.baud);
        const bool program = check.baud == programBaud;
        if (program) {
            programRow = static_cast<int>(r);
        }
        for (std::size_t c = 0; c < kBaudRateColumns.size(); ++c) {
            auto* item = new QTableWidgetItem(toQString(rows[r].texts[c]));
            if (!isWordColumn(c)) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The colour repeats what the verdict says in words.
            if (!Works(isU2xColumn(c) ? check.u2x : check.normal)) {
                item->setBackground(failingBackground());
                item->setForeground(failingText());
            }
            if (program) {
                item->setFont(bold);
            }
            gridBaudraten->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    LabelHinweis = addLabel(
        this, "LabelHinweis",
        toQString(BaudLimitsHint()) +
            QStringLiteral(" Rot hinterlegt: die Baudrate passt bei dieser Geschwindigkeit "
                           "nicht. Fett: die Baudrate des Programms. Doppelklick, Eingabetaste "
                           "oder „Übernehmen“ macht die markierte Baudrate zu der des "
                           "Programms."));
    LabelHinweis->setWordWrap(true);

    const ChoiceButtons buttons = layOutChoiceDialog(this, LabelQuarz, gridBaudraten, LabelHinweis,
                                                     [this] { onUebernehmenClicked(); });
    buttUebernehmen = buttons.take;
    buttSchliessen = buttons.close;
    // The program's rate; one outside the standard rates marks none, and
    // then Enter takes nothing until a row is chosen.
    if (programRow >= 0) {
        markRow(gridBaudraten, programRow);
        gridBaudraten->scrollToItem(gridBaudraten->item(programRow, 0));
    }
    gridBaudraten->setFocus();
}

void frmBaudraten::onUebernehmenClicked() {
    const int row = markedRow(gridBaudraten);
    if (row < 0 || static_cast<std::size_t>(row) >= rates.size()) {
        return;
    }
    const std::int32_t baud = rates[static_cast<std::size_t>(row)];
    // Closed first, so that what the window then shows is not behind it.
    accept();
    emit baudChosen(baud);
}

}  // namespace brisko::ui

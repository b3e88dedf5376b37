// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmTimerListe.h"

#include <algorithm>
#include <utility>

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/application.h"
#include "ui/choice_table.h"
#include "ui/layout.h"
#include "ui/marked_row.h"
#include "ui/user_actions.h"

namespace brisko::ui {
namespace {

// The row to select first: the one the window shows; else the one a press
// with the window's timer and mode shows (after a search that fails, the
// other timer's); else the first that can be taken; else the first.
int firstRow(const std::vector<TimerSettingRow>& rows,
             const std::optional<TimerListSelection>& shown, std::uint8_t timerNumber,
             TimerMode mode) {
    if (shown) {
        const auto row = std::ranges::find_if(rows, [&shown](const TimerSettingRow& r) {
            return r.timerNumber == shown->timerNumber && r.prescaler == shown->prescaler &&
                   r.mode == shown->mode;
        });
        if (row != rows.end()) {
            return static_cast<int>(row - rows.begin());
        }
    }
    if (const std::optional<std::size_t> chosen = PressChoiceRow(rows, timerNumber, mode)) {
        return static_cast<int>(*chosen);
    }
    const auto choosable = std::ranges::find(rows, true, &TimerSettingRow::choosable);
    return choosable != rows.end() ? static_cast<int>(choosable - rows.begin()) : 0;
}

}  // namespace

frmTimerListe::frmTimerListe(std::vector<TimerSettingRow> settingRows, const std::string& caption,
                             std::optional<TimerListSelection> shown, std::uint8_t timerNumber,
                             TimerMode mode, QWidget* parent)
    : QDialog(parent), rows(std::move(settingRows)) {
    setObjectName(QStringLiteral("frmTimerListe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Alle Timereinstellungen – ") + kProgramTitle);

    // A dialog of its own size: the table takes the room its texts need,
    // so it is laid out rather than placed by twips.
    // Each label is as tall as its text needs (addLabel), its text at the
    // top: centred in that height, a text in Tahoma (Windows) needs one pixel
    // more than the label has.
    LabelVorgaben = addLabel(this, "LabelVorgaben", toQString(caption));
    // A crystal or a count typed at length wraps rather than widen the list.
    LabelVorgaben->setWordWrap(true);

    gridEinstellungen =
        addChoiceTable(this, "gridEinstellungen", QStringLiteral("Timereinstellungen"),
                       kTimerSettingColumns, static_cast<int>(rows.size()));
    QFont bold = gridEinstellungen->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < kTimerSettingColumns.size(); ++c) {
            auto* item = new QTableWidgetItem(toQString(rows[r].texts[c]));
            // Figures align to the right, words to the left. What the chip
            // reaches is a figure or a range of two, so it lines up with the
            // frequency beside it; only "kommt nicht mit" is words there.
            if (c != kColumnTimer && c != kColumnBetriebsart && c != kColumnBewertung) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (rows[r].chosen) {
                item->setFont(bold);
            }
            gridEinstellungen->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    LabelHinweis = addLabel(
        this, "LabelHinweis",
        QStringLiteral("„gewählt“: die Einstellung, die die Berechnung für diesen Timer in "
                       "dieser Betriebsart nimmt. „Am Chip in Hz“: was das Programm am Chip "
                       "erreicht; im Überlaufmodus kostet die Interruptroutine Takte. "
                       "Doppelklick, Eingabetaste oder „Übernehmen“ zeigt eine passende "
                       "Einstellung im Timerfenster."));
    LabelHinweis->setWordWrap(true);

    // The whole table, every row and column in view: the list opens with
    // it where the screen has room, and with scroll bars where it has not.
    const ChoiceButtons buttons = layOutChoiceDialog(
        this, LabelVorgaben, gridEinstellungen, LabelHinweis, [this] { onUebernehmenClicked(); });
    buttUebernehmen = buttons.take;
    buttSchliessen = buttons.close;
    // The marked row, not the current one: that is cleared while the focus
    // is on the buttons.
    connect(gridEinstellungen->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { onGridEinstellungenRowChanged(markedRow(gridEinstellungen)); });
    markRow(gridEinstellungen, firstRow(rows, shown, timerNumber, mode));
    onGridEinstellungenRowChanged(markedRow(gridEinstellungen));
    gridEinstellungen->setFocus();
}

void frmTimerListe::onGridEinstellungenRowChanged(int row) {
    buttUebernehmen->setEnabled(row >= 0 && rows.at(static_cast<std::size_t>(row)).choosable);
}

void frmTimerListe::onUebernehmenClicked() {
    const int row = markedRow(gridEinstellungen);
    if (row < 0 || !rows.at(static_cast<std::size_t>(row)).choosable) {
        return;
    }
    const TimerSettingRow& chosen = rows.at(static_cast<std::size_t>(row));
    // Copied: the list is deleted once it is closed.
    const TimerListSelection taken{
        .timerNumber = chosen.timerNumber, .prescaler = chosen.prescaler, .mode = chosen.mode};
    // Closed first, so that what the window then shows is not behind the list.
    accept();
    emit settingChosen(taken);
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "frmTimerListe.h"

#include <algorithm>
#include <utility>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "application.h"
#include "focus_frame.h"
#include "layout.h"
#include "marked_row.h"
#include "user_actions.h"
#include "window_placement.h"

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

    gridEinstellungen = new QTableWidget(static_cast<int>(rows.size()),
                                         static_cast<int>(kTimerSettingColumns.size()), this);
    gridEinstellungen->setObjectName(QStringLiteral("gridEinstellungen"));
    gridEinstellungen->setAccessibleName(QStringLiteral("Timereinstellungen"));
    QStringList headers;
    for (const std::string_view header : kTimerSettingColumns) {
        headers.append(QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())));
    }
    gridEinstellungen->setHorizontalHeaderLabels(headers);
    gridEinstellungen->verticalHeader()->hide();
    gridEinstellungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEinstellungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEinstellungen->setSelectionMode(QAbstractItemView::SingleSelection);
    gridEinstellungen->setTabKeyNavigation(false);
    keepMarkedRow(gridEinstellungen);
    showFocusClearly(gridEinstellungen);
    gridEinstellungen->setWordWrap(false);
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
    gridEinstellungen->resizeColumnsToContents();
    // Every row is one line of text, so the first row's height serves all:
    // the other rows need not be measured.
    if (!rows.empty()) {
        QHeaderView* rowHeader = gridEinstellungen->verticalHeader();
        const QAbstractItemView* view = gridEinstellungen;
        rowHeader->setDefaultSectionSize(
            std::max(view->sizeHintForRow(0), rowHeader->minimumSectionSize()));
    }
    // The whole table, every row and column in view: the list opens with
    // it where the screen has room, and with scroll bars where it has not.
    const int frame = 2 * gridEinstellungen->frameWidth();
    const QSize whole(gridEinstellungen->horizontalHeader()->length() + frame,
                      gridEinstellungen->horizontalHeader()->sizeHint().height() +
                          gridEinstellungen->verticalHeader()->length() + frame);

    LabelHinweis = addLabel(
        this, "LabelHinweis",
        QStringLiteral("„gewählt“: die Einstellung, die die Berechnung für diesen Timer in "
                       "dieser Betriebsart nimmt. „Am Chip in Hz“: was das Programm am Chip "
                       "erreicht; im Überlaufmodus kostet die Interruptroutine Takte. "
                       "Doppelklick, Eingabetaste oder „Übernehmen“ zeigt eine passende "
                       "Einstellung im Timerfenster."));
    LabelHinweis->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    buttUebernehmen =
        buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    buttUebernehmen->setObjectName(QStringLiteral("buttUebernehmen"));
    buttSchliessen = buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    buttSchliessen->setObjectName(QStringLiteral("buttSchliessen"));
    buttUebernehmen->setDefault(true);
    showFocusClearly(buttUebernehmen);
    showFocusClearly(buttSchliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelVorgaben);
    layout->addWidget(gridEinstellungen);
    layout->addWidget(LabelHinweis);
    layout->addWidget(buttons);
    // Larger, the window gives the table the room; smaller, the table scrolls.
    layout->setStretchFactor(gridEinstellungen, 1);
    setTabOrder(gridEinstellungen, buttUebernehmen);
    setTabOrder(buttUebernehmen, buttSchliessen);

    // The marked row, not the current one: that is cleared while the focus
    // is on the buttons.
    connect(gridEinstellungen->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { onGridEinstellungenRowChanged(markedRow(gridEinstellungen)); });
    connect(gridEinstellungen, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { onGridEinstellungenDoubleClicked(row); });
    connect(buttUebernehmen, &QPushButton::clicked, this, [this] { onUebernehmenClicked(); });
    connect(buttSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    fitOnScreen(this, gridEinstellungen, whole);
    markRow(gridEinstellungen, firstRow(rows, shown, timerNumber, mode));
    onGridEinstellungenRowChanged(markedRow(gridEinstellungen));
    gridEinstellungen->setFocus();
}

void frmTimerListe::onGridEinstellungenRowChanged(int row) {
    buttUebernehmen->setEnabled(row >= 0 && rows.at(static_cast<std::size_t>(row)).choosable);
}

void frmTimerListe::onGridEinstellungenDoubleClicked(int row) {
    markRow(gridEinstellungen, row);
    onUebernehmenClicked();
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

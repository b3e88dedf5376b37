// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "frmBaudraten.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "application.h"
#include "baud_messages.h"
#include "focus_frame.h"
#include "marked_row.h"
#include "user_actions.h"
#include "window_placement.h"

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
    LabelQuarz = new QLabel(
        toQString(BaudTableCaption(table.crystal.crystalMHz, table.crystal.crystalHz)), this);
    LabelQuarz->setObjectName(QStringLiteral("LabelQuarz"));
    // A crystal typed at length wraps rather than widen the dialog.
    LabelQuarz->setWordWrap(true);
    LabelQuarz->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const auto& rows = table.rows;
    gridBaudraten = new QTableWidget(static_cast<int>(rows.size()),
                                     static_cast<int>(kBaudRateColumns.size()), this);
    gridBaudraten->setObjectName(QStringLiteral("gridBaudraten"));
    gridBaudraten->setAccessibleName(QStringLiteral("Baudraten"));
    QStringList headers;
    for (const std::string_view header : kBaudRateColumns) {
        headers.append(QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())));
    }
    gridBaudraten->setHorizontalHeaderLabels(headers);
    gridBaudraten->verticalHeader()->hide();
    gridBaudraten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridBaudraten->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridBaudraten->setSelectionMode(QAbstractItemView::SingleSelection);
    keepMarkedRow(gridBaudraten);
    showFocusClearly(gridBaudraten);
    gridBaudraten->setTabKeyNavigation(false);
    gridBaudraten->setWordWrap(false);
    // The mark keeps its colours while a button has the focus (Windows greys
    // it out otherwise): it is the rate Enter takes.
    QPalette colours = gridBaudraten->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    gridBaudraten->setPalette(colours);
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
    gridBaudraten->resizeColumnsToContents();
    // Every row is one line of text: the first row's height serves all.
    if (!rows.empty()) {
        QHeaderView* rowHeader = gridBaudraten->verticalHeader();
        const QAbstractItemView* view = gridBaudraten;
        rowHeader->setDefaultSectionSize(
            std::max(view->sizeHintForRow(0), rowHeader->minimumSectionSize()));
    }
    const int frame = 2 * gridBaudraten->frameWidth();
    const QSize whole(gridBaudraten->horizontalHeader()->length() + frame,
                      gridBaudraten->horizontalHeader()->sizeHint().height() +
                          gridBaudraten->verticalHeader()->length() + frame);

    LabelHinweis = new QLabel(
        toQString(BaudLimitsHint()) +
            QStringLiteral(" Rot hinterlegt: die Baudrate passt bei dieser Geschwindigkeit "
                           "nicht. Fett: die Baudrate des Programms. Doppelklick, Eingabetaste "
                           "oder „Übernehmen“ macht die markierte Baudrate zu der des "
                           "Programms."),
        this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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
    layout->addWidget(LabelQuarz);
    layout->addWidget(gridBaudraten);
    layout->addWidget(LabelHinweis);
    layout->addWidget(buttons);
    layout->setStretchFactor(gridBaudraten, 1);
    setTabOrder(gridBaudraten, buttUebernehmen);
    setTabOrder(buttUebernehmen, buttSchliessen);

    connect(gridBaudraten, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { onGridBaudratenDoubleClicked(row); });
    connect(buttUebernehmen, &QPushButton::clicked, this, [this] { onUebernehmenClicked(); });
    connect(buttSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    fitOnScreen(this, gridBaudraten, whole);
    // The program's rate; one outside the standard rates marks none, and
    // then Enter takes nothing until a row is chosen.
    if (programRow >= 0) {
        markRow(gridBaudraten, programRow);
        gridBaudraten->scrollToItem(gridBaudraten->item(programRow, 0));
    }
    gridBaudraten->setFocus();
}

void frmBaudraten::onGridBaudratenDoubleClicked(int row) {
    markRow(gridBaudraten, row);
    onUebernehmenClicked();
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

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/choice_table.h"

#include <algorithm>
#include <utility>

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/focus_frame.h"
#include "ui/marked_row.h"
#include "ui/window_placement.h"

namespace brisko::ui {

QTableWidget* addChoiceTable(QWidget* parent, const char* name, const QString& accessibleName,
                             std::span<const std::string_view> headers, int rowCount) {
    auto* table = new QTableWidget(rowCount, static_cast<int>(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    QStringList texts;
    for (const std::string_view header : headers) {
        texts.append(QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())));
    }
    table->setHorizontalHeaderLabels(texts);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    keepMarkedRow(table);
    showFocusClearly(table);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // The mark keeps its colours while another control has the focus
    // (Windows greys it out otherwise): it is the row Enter takes.
    QPalette colours = table->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    table->setPalette(colours);
    return table;
}

QSize wholeChoiceTable(QTableWidget* table) {
    table->resizeColumnsToContents();
    // Every row is one line of text, so the first row's height serves all:
    // the other rows need not be measured.
    QHeaderView* rowHeader = table->verticalHeader();
    if (table->rowCount() > 0) {
        const QAbstractItemView* view = table;
        rowHeader->setDefaultSectionSize(
            std::max(view->sizeHintForRow(0), rowHeader->minimumSectionSize()));
    }
    const int frame = 2 * table->frameWidth();
    return {table->horizontalHeader()->length() + frame,
            table->horizontalHeader()->sizeHint().height() + rowHeader->length() + frame};
}

void takeOnDoubleClick(QTableWidget* table, std::function<void()> take) {
    QObject::connect(table, &QTableWidget::cellDoubleClicked, table,
                     [table, take = std::move(take)](int row) {
                         markRow(table, row);
                         take();
                     });
}

ChoiceButtons layOutChoiceDialog(QDialog* dialog, QLabel* caption, QTableWidget* table,
                                 QLabel* hint, std::function<void()> take) {
    const QSize whole = wholeChoiceTable(table);
    auto* buttons = new QDialogButtonBox(dialog);
    ChoiceButtons choice{
        .take = buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole),
        .close = buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole),
    };
    choice.take->setObjectName(QStringLiteral("buttUebernehmen"));
    choice.close->setObjectName(QStringLiteral("buttSchliessen"));
    choice.take->setDefault(true);
    showFocusClearly(choice.take);
    showFocusClearly(choice.close);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(caption);
    layout->addWidget(table);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // Larger, the dialog gives the table the room; smaller, the table scrolls.
    layout->setStretchFactor(table, 1);
    QWidget::setTabOrder(table, choice.take);
    QWidget::setTabOrder(choice.take, choice.close);

    takeOnDoubleClick(table, take);
    QObject::connect(choice.take, &QPushButton::clicked, dialog, std::move(take));
    QObject::connect(choice.close, &QPushButton::clicked, dialog, &QDialog::reject);
    fitOnScreen(dialog, table, whole);
    return choice;
}

}  // namespace brisko::ui

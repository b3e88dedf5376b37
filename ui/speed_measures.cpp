// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/speed_measures.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace brisko::ui {

void drawOnWindowColour(QWidget* control) {
    control->setBackgroundRole(QPalette::Window);
    control->setAutoFillBackground(true);
}

void drawTextUnshaped(QWidget* control) {
    QFont font = control->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
}

void replaceListing(QPlainTextEdit* listing, const QString& program) {
    QTextDocument* document = listing->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(program);
    document->setUndoRedoEnabled(true);
    listing->moveCursor(QTextCursor::Start);
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Message boxes and save dialogs recorded instead of shown, through the
// program's own seams for them.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "ui/user_actions.h"

namespace brisko::ui::testing {

// What a message box looked like when the program handed it over.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    Qt::TextFormat format = Qt::AutoText;
};

// While it exists, message boxes are recorded instead of being run.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList texts() const;

    QList<ShownMessage> messages;
};

// While it exists, the questions for a name to save a file under are
// recorded instead of shown, and answered with `answer`: a path, or an empty
// text as from a user who cancels.
class SaveDialogAnswerer {
  public:
    explicit SaveDialogAnswerer(QString path = {});
    ~SaveDialogAnswerer();
    SaveDialogAnswerer(const SaveDialogAnswerer&) = delete;
    SaveDialogAnswerer& operator=(const SaveDialogAnswerer&) = delete;

    QString answer;
    QList<SaveFileQuestion> questions;
};

}  // namespace brisko::ui::testing

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/user_actions.h"

#include <utility>

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "core/messages.h"
#include "ui/application.h"
#include "ui/artwork.h"

namespace brisko::ui {
namespace {

MessageBoxHook& messageBoxHook() {
    static MessageBoxHook hook;
    return hook;
}

SaveFileDialogHook& saveFileDialogHook() {
    static SaveFileDialogHook hook;
    return hook;
}

}  // namespace

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toStdString(const QString& text) {
    return text.toStdString();
}

QString messageText(const std::string& text) {
    return toQString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void runUserAction(QWidget* window, const std::function<void()>& action) {
    try {
        action();
    } catch (const CalcError& error) {
        showErrorMessage(window, error.kind());
    }
}

void showErrorMessage(QWidget* window, CalcErrorKind kind) {
    showMessage(window, ErrorMessage(kind));
}

void returnToField(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void setMessageBoxHook(MessageBoxHook hook) {
    messageBoxHook() = std::move(hook);
}

void showMessage(QWidget* parent, const std::string& text) {
    useProgramIcon();
    QMessageBox box(parent);
    box.setWindowTitle(kProgramTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (const MessageBoxHook& hook = messageBoxHook()) {
        hook(box);
    } else {
        box.exec();
    }
}

void setSaveFileDialogHook(SaveFileDialogHook hook) {
    saveFileDialogHook() = std::move(hook);
}

QString askSaveFileName(QWidget* parent, const SaveFileQuestion& question) {
    if (const SaveFileDialogHook& hook = saveFileDialogHook()) {
        return hook(parent, question);
    }
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(question.filter);
    dialog.setDefaultSuffix(question.defaultSuffix);
    const QFileInfo suggestion(question.suggestion);
    dialog.setDirectory(suggestion.absolutePath());
    dialog.selectFile(suggestion.fileName());
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

}  // namespace brisko::ui

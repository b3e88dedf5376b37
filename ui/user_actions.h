// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>

#include <QString>

#include "core/calc_error.h"

class QLineEdit;
class QMessageBox;
class QWidget;

namespace brisko::ui {

// What passes between a user's action and the core: the texts, the error
// boundary, and the questions and messages a window puts to the user.

// The core speaks UTF-8.
QString toQString(const std::string& text);
std::string toStdString(const QString& text);

// A text of the core as a window shows it: each carriage return, the core's
// line break, is a line break.
QString messageText(const std::string& text);

// Runs one user action: a window's load, an option click, a button press. A
// CalcError ends the action where it arose; the user is told its kind in a
// message box, and what the action changed before stays as it is.
void runUserAction(QWidget* window, const std::function<void()>& action);

// Tells the user that a CalcError of `kind` ended an action, in the words
// and the box that runUserAction uses: for a step of the core that returns
// the kind of its error instead of throwing it.
void showErrorMessage(QWidget* window, CalcErrorKind kind);

// Sends the user back to `field` after a message about its text: the focus
// goes into it with the text selected, so that typing replaces the text.
// Called once the message box has closed, which gives the focus back to
// where it was when the box opened.
void returnToField(QLineEdit* field);

// Every message box of the program passes through here: `showMessage` builds
// the box (title "Brisko", the text with each carriage return shown as a
// line break, an OK button only, no icon, modal) and hands it to the hook.
// The default hook runs it modally; tests put in one that records it.
using MessageBoxHook = std::function<void(QMessageBox&)>;
void setMessageBoxHook(MessageBoxHook hook);  // an empty hook restores the default
void showMessage(QWidget* parent, const std::string& text);

// What the program asks when it saves a file: the dialog's title, the filter
// of file types, the suffix that a name typed without one gets, and the
// folder and name that the dialog starts with.
struct SaveFileQuestion {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString suggestion;
};

// Every question for the name to save a file under passes through here:
// `askSaveFileName` hands it to the hook, which answers with the path chosen,
// or an empty text when the user cancelled. The default hook asks with the
// system's file dialog, modal, which asks before it names an existing file;
// tests put in one that answers by itself.
using SaveFileDialogHook = std::function<QString(QWidget* parent, const SaveFileQuestion&)>;
void setSaveFileDialogHook(SaveFileDialogHook hook);  // an empty hook restores the default
QString askSaveFileName(QWidget* parent, const SaveFileQuestion& question);

}  // namespace brisko::ui

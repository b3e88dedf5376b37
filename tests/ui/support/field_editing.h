// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Typing into a single-line field as a user does it: replacing, typing over,
// appending, prepending, pasting or clearing, and what the field must show
// afterwards.

#include <QLineEdit>
#include <QString>

#include "typed_texts.h"

namespace brisko::ui::testing {

// The ways a text goes into a field.
enum class Edit { Replace, Overtype, Append, Prepend, Paste, Clear };

// `how` for a log line.
const char* editName(Edit how);

// A way to put `text` into a field that holds `before`: one a user would
// take for it.
Edit chooseEdit(Dice& dice, const QString& before, const QString& text);

// Puts `text` into `field` the way `how` says and returns what the field
// must show afterwards.
QString edit(QLineEdit* field, Edit how, const QString& text);

// Backspace removes one character (a code point) before the cursor.
QString withoutLast(const QString& text, int count);

}  // namespace brisko::ui::testing

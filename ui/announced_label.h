// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QString;
class QWidget;

namespace brisko::ui {

// A label whose every new text a screen reader announces wherever the focus
// is, as Orca announces a notification: it presents itself as one, and it is
// shown anew for each text and hidden while it has none. A screen reader does
// not read a label whose text changes. What a sighted user sees is the label
// as before: an empty label shows nothing either.
void makeAnnounced(QLabel* label);

// Shows `text` in a label made announced, and so has it announced; an empty
// text clears and hides the label, and the same text again is not announced
// twice.
void announce(QLabel* label, const QString& text);

// Has `text` announced even where the label shows it already: a result that
// a new press repeats is heard again.
void announceAgain(QLabel* label, const QString& text);

// An announced label in `parent` that only a screen reader meets: it has no
// size, so it draws nothing, and a sighted user sees nothing of it.
QLabel* addHeardOnlyLabel(QWidget* parent, const char* name);

// Whether `label` is one made by addHeardOnlyLabel.
bool isHeardOnly(const QLabel* label);

}  // namespace brisko::ui

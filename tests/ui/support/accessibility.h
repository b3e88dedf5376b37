// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader announces of a window's controls.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace brisko::ui::testing {

// What keeps a screen reader from announcing `control` by `caption`, or an
// empty text: the caption is its buddy, the field has the label relation
// to it, and a text field takes the caption as its name. (A combo box on
// Linux is named by its text; its caption comes by the relation.)
QString announcementProblem(QLabel* caption, QWidget* control);

// The first label of `window` that a screen reader would not read as what it
// shows, or an empty text. A label speaks its text as its name, or, named by
// what it is (the chip's line, "Hinweis zum Chip"), as its description; a
// name of its own with other words is a fault. The pictures are named for
// what they show and are left out.
QString labelSpeakingProblem(QWidget* window);

}  // namespace brisko::ui::testing

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// How clearly a control shows that it has the keyboard focus, measured on
// what it draws.

#include <QString>
#include <QWidget>

namespace brisko::ui::testing {

// The control drawn without the focus and with it, given as Tab gives it.
// Where the focus goes in a table, its current cell, is the part measured;
// for any other control the whole control.
struct FocusOutline {
    QString failure;        // why nothing could be measured; empty when measured
    int clearPixels = 0;    // device pixels that the focus changed at 3 : 1 or more
    int perimeter = 0;      // device pixels of a line one pixel wide around the part
    int changedPixels = 0;  // device pixels that the focus changed at all
};
FocusOutline measureFocusOutline(QWidget* control);

// Empty when the focus of `control` is seen: it changes at least as many
// device pixels at 3 : 1 or more as a line one pixel wide around the part
// takes (WCAG's contrast for a focus indicator); else what was measured.
QString focusNotSeen(QWidget* control);

}  // namespace brisko::ui::testing

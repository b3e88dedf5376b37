// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Where the keyboard focus is, and where Tab takes it.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace brisko::ui::testing {

// The control that holds the keyboard focus, by name; a combo box's own line
// edit counts as the combo box.
QString focusedControl();

// Shows `window`, makes it the active one, and names the control with the
// focus and then, after each of `steps` presses of Tab, the next one.
QStringList walkFocusChain(QWidget* window, int steps);

}  // namespace brisko::ui::testing

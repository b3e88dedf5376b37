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

// The text selected in the control that holds the keyboard focus, a combo
// box's in its line edit; empty when it is no text field.
QString focusedSelection();

// Makes `window` the active window, as a click on it does (bringing it back
// first when it is minimised), and waits until the application has it as its
// active window: Qt Test's wait for an active window is content with a
// window whose popup had the focus last (the list of a combo box), and when
// such a popup closes, the offscreen platform gives the focus to no window.
// False when the window did not become active.
bool makeActive(QWidget* window);

// Shows `window`, makes it the active one, and names the control with the
// focus and then, after each of `steps` presses of Tab, the next one.
QStringList walkFocusChain(QWidget* window, int steps);

}  // namespace brisko::ui::testing

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QPushButton;
class QWidget;

namespace brisko::ui {

// Return and Enter in a tool window, as a dialog has them: in a text field,
// the crystal list, an option or a check box they press `button`, the
// window's calculate button. A push button with the focus presses itself
// (the control factories make every button do so), and a multi-line field,
// the program listing, takes them as a line break: neither passes them on to
// the window. Only keys that no control took reach `window`, so a control
// added later is covered too.
void pressOnReturn(QWidget* window, QPushButton* button);

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace brisko::ui {

// The tool windows that the start window opens, kept outside every window: at
// most one window of each tool exists. A closed tool window deletes itself,
// which empties its reference; the next request creates and loads it afresh.
namespace launcher {

// The tools, one row each in the table of tool windows (tool_windows.cpp).
enum class Tool {
    Timer,    // frmTimer
    Divider,  // frmSpannungsteiler
};

// The tool's window while it exists, else null.
QWidget* toolWindow(Tool tool);

// Creates the tool's window if there is none, then shows it without blocking
// and without an owner, in front of the other windows.
void showToolWindow(Tool tool);

}  // namespace launcher
}  // namespace brisko::ui

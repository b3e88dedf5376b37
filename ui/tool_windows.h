// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

namespace brisko::ui {

class frmTimer;
class frmSpannungsteiler;

// The program-wide references to the two tool windows, kept outside every
// window: at most one timer window and one divider window exist. A closed
// tool window deletes itself, which empties its reference; the next request
// creates and loads it afresh.
namespace launcher {

QPointer<frmTimer>& timerWindow();
QPointer<frmSpannungsteiler>& dividerWindow();

// Creates the tool window if there is none, then shows it without blocking
// and without an owner, in front of the other windows.
void showTimerWindow();
void showDividerWindow();

}  // namespace launcher
}  // namespace brisko::ui

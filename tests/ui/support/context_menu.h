// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The menu of a window's entries (context_entry.h), opened by a right click
// or from the window's button for them, as a user opens it.

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace brisko::ui::testing {

// The entries of the menu that a right click on `target` opens, a disabled
// one with " (gesperrt)" behind it; empty when no menu of the window's
// entries opened. The menu is closed again.
QStringList rightClickMenu(QWidget* target);

// Right-clicks `target` and chooses `entry` in the menu of the window's
// entries with the arrow keys and Enter. False when no such menu or entry
// came up.
bool chooseFromRightClickMenu(QWidget* target, const QString& entry);

// The same for the menu of the window's entries that `button` opens
// (addContextEntryButton): the button gets the focus, as Tab gives it, and
// Return opens the menu.
QStringList buttonMenu(QPushButton* button);
bool chooseFromButtonMenu(QPushButton* button, const QString& entry);

}  // namespace brisko::ui::testing

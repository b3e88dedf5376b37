// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The menu of a window's entries (context_entry.h), opened by a right click
// or from the window's button for them, as a user opens it; and any context
// menu, opened from the keyboard.

#include <QList>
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

// A context menu as it opened: its object name (Qt's edit menu of a field is
// "qt_edit_menu", a window's "contextEntryMenu", a field's with the window's
// entries "contextEntryFieldMenu") and its entries without separators, a
// disabled one with " (gesperrt)" behind it. Both empty when none opened.
// `heard` is what a screen reader is given of each of those entries.
struct HeardEntry {
    QString name;
    QString description;
    QString accelerator;
    QStringList keyBindings;  // of the entry's press
    bool inThisMenu = false;  // its parent is the open menu
};
struct OpenedMenu {
    QString name;
    QStringList entries;
    QList<HeardEntry> heard;
};

// The menu that the Menu key opens where `focus` has the keyboard focus: the
// platform hands the window a context menu event from the keyboard, as here.
// The menu is closed again.
OpenedMenu menuKeyMenu(QWidget* focus);
// The menu that Shift+F10 opens there, the keys pressed as a user presses
// them. The menu is closed again.
OpenedMenu shiftF10Menu(QWidget* focus);
// The menu that a right click on the middle of `target` opens, whichever it
// is. The menu is closed again.
OpenedMenu rightClickOpenedMenu(QWidget* target);

}  // namespace brisko::ui::testing

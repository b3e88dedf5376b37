// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>

#include <QAnyStringView>
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace brisko::ui {

// A command of a tool window that has no button of its own, so that the
// window's layout stays as drawn: the user finds it in the context menu of
// the window and of the controls named, and in the menu of the window's
// button for its entries where it has one (addContextEntryButton), reaches
// it with a shortcut anywhere in the window, and a tooltip over those
// controls names the shortcut and the right click.
struct ContextEntry {
    const char* objectName;
    QString text;           // the menu entry, "…" where it opens a dialog
    QKeySequence shortcut;  // active in the whole window
    QString toolTip;        // what the entry does, without the way in
};

// Adds `entry` to `window` and hands its action back for the window to
// connect. A right click on the window or on one of `hosts` (and on
// anything inside them that has no menu of its own, such as a label) opens a
// menu with the window's entries; the menu of each of the window's text
// fields has them below Qt's own. Each host's tooltip reads "<toolTip>
// (Rechtsklick oder <shortcut>)"; a host's children without a tooltip of
// their own show it too. Shift+F10 opens the menus (addContextMenuShortcut).
QAction* addContextEntry(QWidget* window, const ContextEntry& entry,
                         std::initializer_list<QWidget*> hosts);

// A push button, a child of `parent` named `name`, that opens a menu of the
// entries of the window it is in: the same actions as the context menu, for a
// user who does not think of a right click. Each entry shows its shortcut,
// and is disabled where the context menu has it disabled.
QPushButton* addContextEntryButton(QWidget* parent, QAnyStringView name, const QString& text);

// Shift+F10 anywhere in `window` opens the context menu that the Menu key
// opens there: the one of the control with the focus, or the window's.
// Keyboards without a Menu key have only this. For a window with no entries
// of its own, such as a dialog whose fields have Qt's menus.
void addContextMenuShortcut(QWidget* window);

// Appends the entries of `window` to `menu`: the window's context menu and
// its button's menu hold only them; a menu that a control builds itself, such
// as a field's with Qt's edit entries, has them after a separator.
void addWindowEntries(QMenu* menu, QWidget* window);

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QAction;

namespace brisko::ui {

// A screen reader hears the shortcut of `action` with its entry, in every
// menu that shows it, as the menu shows it ("Strg+T" in German): as the
// entry's description, its accelerator and the key binding of its press.
//
// Qt's own menu entries give a screen reader only the shortcut's portable
// text ("Ctrl+T") as the accelerator, which Orca does not speak, and no
// description. The action keeps its text, shortcut and shortcut context, so
// the menu looks and acts as before.
void speakShortcutWithEntry(QAction* action);

}  // namespace brisko::ui

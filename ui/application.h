// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "brisko_version.h"

class QApplication;

namespace brisko::ui {

// The program as a whole: its title and what it sets up before its first
// window.

// The program's title: message boxes carry it, the timer window's caption
// starts with it, and the application is registered under it.
inline const QString kProgramTitle = QStringLiteral("Brisko");

// Who publishes the program: the timer window's caption names it, as do the
// version data of the Windows programs, the installer and the packages.
inline const QString kPublisher = QStringLiteral(BRISKO_PUBLISHER);

// Registers the program's title and version with Qt, and the name of its
// desktop entry, by which the desktop matches the windows to the menu entry
// and its icon.
void setUpApplication();

// Installs Qt's own German texts (context menus, standard buttons). Returns
// false when the translation file could not be loaded.
bool installGermanTranslations(QApplication& app);

// installGermanTranslations() the first time it is called, nothing after.
// Called before a tool window opens: the start window shows none of Qt's
// texts, so the program does not load them at start: the translation file
// stays resident once loaded (what that saves: bench/README.md).
void useGermanTranslations();

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/save_folder.h"

#include <QDir>

namespace brisko::ui {

// The home folder: a Linux desktop's file dialogs start there, and a
// "Dokumente" folder is not on every system.
QString defaultSaveFolder() {
    return QDir::homePath();
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brisko::ui {

// The user's Documents folder ("Dokumente"), where Windows programs save by
// default; the profile folder above it only where it is missing.
QString defaultSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace brisko::ui

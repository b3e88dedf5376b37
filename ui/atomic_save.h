// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QByteArrayView>
#include <QString>

#include "messages.h"

namespace brisko::ui {

// Why a save failed; `detail` is the file or folder to name, or the system's
// own description (SaveProblem).
struct SaveFailure {
    SaveProblem problem;
    QString detail;
};

// Writes `bytes` to the file `path` as a whole or not at all: into a new file
// beside it, which then takes the name in one step. A failed save leaves no
// new file behind, and a file that had the name stays as it was. A device, a
// pipe or anything else that is no regular file is not written over.
std::optional<SaveFailure> saveAtomically(const QString& path, QByteArrayView bytes);

}  // namespace brisko::ui

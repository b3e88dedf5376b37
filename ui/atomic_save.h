// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QByteArrayView>
#include <QString>

#include "core/io_failure.h"

namespace brisko::ui {

// Writes `bytes` to the file `path` as a whole or not at all: into a new file
// beside it, which then takes the name in one step. A failed save leaves no
// new file behind, and a file that had the name stays as it was. A device, a
// pipe or anything else that is no regular file is not written over.
// Returns why the save failed, if it did; a file or folder that the reason
// names is written with the system's separators.
std::optional<IoFailure> saveAtomically(const QString& path, QByteArrayView bytes);

}  // namespace brisko::ui

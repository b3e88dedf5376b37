// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Files as bytes, for the tests of what a save leaves on disk.

#include <QByteArray>
#include <QString>

namespace brisko::ui::testing {

// The whole file; empty when it cannot be read.
QByteArray readBytes(const QString& path);

// Writes `bytes` as the whole file; false when any of it was not written.
bool writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace brisko::ui::testing

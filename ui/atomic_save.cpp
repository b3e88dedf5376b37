// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace brisko::ui {
namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Works out after the fact why the save of `bytes` to `path` failed, from
// what lies on the way: the system's error codes do not come through Qt, and
// its descriptions are not German.
SaveFailure whyNotSaved(const QString& path, qint64 size, bool opened, const QString& systemText) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return {SaveProblem::IsFolder, {}};
    }
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // The nearest part of the path that exists: a file, where a folder
        // is needed, or else a folder in which the rest is missing.
        QFileInfo existing(folder);
        while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath()) {
            existing.setFile(existing.absolutePath());
        }
        if (existing.exists() && !existing.isDir()) {
            return {SaveProblem::NotAFolder, shown(existing.absoluteFilePath())};
        }
        return {SaveProblem::MissingFolder, shown(folder)};
    }
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly()) {
        return {SaveProblem::ReadOnly, {}};
    }
    if (storage.isValid() && storage.bytesAvailable() < size) {
        return {SaveProblem::DiskFull, {}};
    }
    if (!opened && (!QFileInfo(folder).isWritable() || (target.exists() && !target.isWritable()))) {
        return {SaveProblem::NoPermission, {}};
    }
    return {SaveProblem::Other, systemText};
}

// Writes all of `bytes` into `file`. Qt reports a write that the system
// stops short without a reason; asked again for the rest, the system refuses
// with one.
bool writeAll(QSaveFile& file, QByteArrayView bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

std::optional<SaveFailure> saveAtomically(const QString& path, QByteArrayView bytes) {
    // QSaveFile would put a regular file in the place of a device or a pipe.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return SaveFailure{SaveProblem::NotAFile, {}};
    }
    QSaveFile file(path);
    // Unbuffered, so that a failing write fails here, where QSaveFile takes
    // note and commit() drops the new file, and not in the flush at commit(),
    // whose failure it would not heed.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString systemText = file.errorString();
    if (opened) {
        const bool written = writeAll(file, bytes);
        systemText = file.errorString();
        if (!written) {
            file.cancelWriting();
        }
        if (file.commit()) {
            return std::nullopt;
        }
        if (written) {
            systemText = file.errorString();
        }
    }
    return whyNotSaved(path, bytes.size(), opened, systemText);
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/atomic_save.h"

#include <cstdint>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/system_error.h"

namespace brisko::ui {
namespace {

std::string shown(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// The file that QSaveFile writes for `path`: the end of a chain of symbolic
// links, followed as QSaveFile follows it, or `path` itself.
QString finalFile(const QString& path) {
    QFileInfo link(path);
    if (!link.isSymLink()) {
        return path;
    }
    int depth = 128;
    while (--depth > 0 && link.isSymLink()) {
        link.setFile(link.symLinkTarget());
    }
    return depth > 0 ? link.filePath() : path;
}

// Where the system finds a folder missing or a file in a folder's place on
// the way to `file`, the nearest part of the path that exists tells which:
// a file, where a folder is needed, or else a folder in which the rest is
// missing. A folder that is there, with the system still finding nothing,
// makes no new files (as /proc).
IoFailure onTheWay(const QString& file, IoFailure failure) {
    const QString folder = QFileInfo(file).absolutePath();
    QFileInfo existing(folder);
    while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath()) {
        existing.setFile(existing.absolutePath());
    }
    if (existing.exists() && !existing.isDir()) {
        failure.problem = IoProblem::NotAFolder;
        failure.detail = shown(existing.absoluteFilePath());
    } else if (!QFileInfo(folder).isDir()) {
        failure.problem = IoProblem::MissingFolder;
        failure.detail = shown(folder);
    } else if (failure.problem == IoProblem::MissingFolder) {
        failure.problem = IoProblem::FolderTakesNoFiles;
        failure.detail = shown(folder);
    }
    return failure;
}

// The longest name that file systems take: 255 characters on Linux and on
// Windows, in NTFS and FAT alike.
constexpr qsizetype kLongestName = 255;

// Why the save to `path` failed: `failure` is what the system's code for the
// step that failed means, with no code where QSaveFile refused without
// asking the system; what lies on the way to the file tells the rest.
IoFailure whyNotSaved(const QString& path, IoFailure failure) {
    const QString file = finalFile(path);
    const QFileInfo target(file);
    if (target.isDir()) {
        return {.problem = IoProblem::IsFolder};
    }
    if (failure.code == 0) {
        // What QSaveFile refuses itself: a folder that is not there, and a
        // file or folder that it may not write (on Windows a file marked
        // read-only).
        if (!QFileInfo(target.absolutePath()).isDir()) {
            return onTheWay(file, {.problem = IoProblem::MissingFolder});
        }
        if (!QFileInfo(target.absolutePath()).isWritable() ||
            (target.exists() && !target.isWritable())) {
            return {.problem = IoProblem::NoPermission};
        }
        return failure;
    }
    if (failure.problem == IoProblem::MissingFolder || failure.problem == IoProblem::NotAFolder) {
        failure = onTheWay(file, failure);
    }
    // Windows calls a name longer than its file systems take invalid, and
    // Wine finds nothing by it; Linux says that it is too long.
    if ((failure.problem == IoProblem::InvalidName ||
         failure.problem == IoProblem::FolderTakesNoFiles) &&
        target.fileName().size() > kLongestName) {
        return {.problem = IoProblem::NameTooLong, .code = failure.code};
    }
    return failure;
}

// Writes all of `bytes` into `file`, or returns the system's code for the
// write that failed. Qt reports a write that the system stops short without
// a reason; asked again for the rest, the system refuses with one.
std::optional<std::int64_t> writeAll(QSaveFile& file, QByteArrayView bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        platform::ClearSystemError();
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            return platform::LastSystemError();
        }
        done += written;
    }
    return std::nullopt;
}

}  // namespace

std::optional<IoFailure> saveAtomically(const QString& path, QByteArrayView bytes) {
    // QSaveFile would put a regular file in the place of a device or a pipe.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return IoFailure{.problem = IoProblem::NotAFile};
    }
    QSaveFile file(path);
    // Unbuffered, so that a failing write fails here, where QSaveFile takes
    // note and drops the new file, and not in the flush at commit(), whose
    // failure it would not heed. The system's code for each step is taken
    // right after it, before anything else can change it.
    platform::ClearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return whyNotSaved(path, platform::WriteFailureOf(platform::LastSystemError()));
    }
    if (const auto code = writeAll(file, bytes)) {
        // The new file goes with `file`.
        file.cancelWriting();
        return whyNotSaved(path, platform::WriteFailureOf(*code));
    }
    platform::ClearSystemError();
    if (file.commit()) {
        return std::nullopt;
    }
    const std::int64_t code = platform::LastSystemError();
    return whyNotSaved(
        path, platform::ReplaceFailureOf(QFileInfo(finalFile(path)).filesystemFilePath(), code));
}

}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Saving a file as a whole or not at all: a new file, a file replaced, and
// each way a save can fail, made for real. A failed save names its reason,
// leaves no new file behind and every file that was there as it was.

#include "ui/atomic_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "core/messages.h"
#include "file_bytes.h"

// After Qt, whose headers tell the systems apart.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace brisko::ui {
namespace {

using testing::readBytes;
using testing::writeBytes;

const QByteArray kOld = "alter Inhalt\r\nzweite Zeile\r\n";
const QByteArray kNew = QByteArray("$regfile = \"m168def.dat\"\r\n").repeated(40);

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Everything below `folder`, hidden entries included, one line each: the
// path, what it is, and for a file its size and the start of its hash.
std::string contents(const QString& folder) {
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = QDir(folder).relativeFilePath(path) + QStringLiteral(": ");
        if (info.isDir()) {
            line += QStringLiteral("folder");
        } else if (info.isFile()) {
            const QByteArray bytes = readBytes(path);
            line += QStringLiteral("file of %1 bytes, %2")
                        .arg(bytes.size())
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)
                                .toHex()
                                .left(12)));
        } else {
            line += QStringLiteral("neither file nor folder");
        }
        lines.append(line);
    }
    lines.sort();
    return lines.join(u'\n').toStdString();
}

// What a save must do when it succeeds: the file holds exactly the bytes,
// and nothing else is left in the folder.
struct Success {
    const char* name;
    bool existing;  // a file of kOld has the name before
    QByteArray bytes;
};

void PrintTo(const Success& c, std::ostream* out) {
    *out << c.name;
}

class SuccessfulSaveTest : public ::testing::TestWithParam<Success> {};

TEST_P(SuccessfulSaveTest, WritesExactlyTheBytes) {
    const Success& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("timer0_16MHz_1000Hz.bas"));
    if (c.existing) {
        ASSERT_TRUE(writeBytes(path, kOld));
    }
    const std::optional<IoFailure> failure = saveAtomically(path, c.bytes);
    EXPECT_FALSE(failure.has_value()) << WriteFailureReason(*failure);
    EXPECT_EQ(readBytes(path), c.bytes);
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"timer0_16MHz_1000Hz.bas"});
}

const Success kSuccesses[] = {
    {"NewFile", false, kNew},
    {"ReplacesALongerFile", true, QByteArray("kurz\r\n")},
    {"ReplacesAShorterFile", true, kNew},
    {"EmptyFile", true, QByteArray()},
};
INSTANTIATE_TEST_SUITE_P(SaveAtomically, SuccessfulSaveTest, ::testing::ValuesIn(kSuccesses),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// What the system must do to make a save fail. What holds something
// returns it, undone when it is released; what cannot be done here says why
// in `whyNot`.

using Held = std::shared_ptr<void>;

class Undo {
  public:
    explicit Undo(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~Undo() { undo_(); }
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

  private:
    std::function<void()> undo_;
};

Held holding(std::function<void()> undo) {
    return std::make_shared<Undo>(std::move(undo));
}

// A named pipe at `path`.
bool makePipe([[maybe_unused]] const QString& path, QString& whyNot) {
#ifdef Q_OS_UNIX
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0) {
        return true;
    }
    whyNot = qt_error_string(errno);
#else
    whyNot = QStringLiteral("pipes with a name are a POSIX thing");
#endif
    return false;
}

// Lets the process go by the permissions of files, for as long as the
// result is held. Root, who may write everywhere, runs as the user nobody
// meanwhile, in real and effective id: Qt asks access(), which goes by the
// real one.
Held heedingPermissions(QString& whyNot) {
#ifdef Q_OS_UNIX
    if (::geteuid() != 0) {
        return holding([] {});
    }
    constexpr uid_t kNobody = 65534;
    if (::setresuid(kNobody, kNobody, 0) != 0) {
        whyNot = QStringLiteral("cannot run as nobody: ") + qt_error_string(errno);
        return {};
    }
    return holding([] { (void)::setresuid(0, 0, 0); });
#else
    whyNot = QStringLiteral("permissions are tested on POSIX systems");
    return {};
#endif
}

// Takes away the right to write into `folder`, for as long as the result is
// held.
Held withoutWriteRight([[maybe_unused]] const QString& folder, QString& whyNot) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    if (::chmod(name.constData(), 0555) != 0) {
        whyNot = qt_error_string(errno);
        return {};
    }
    return holding([name] { ::chmod(name.constData(), 0755); });
#else
    whyNot = QStringLiteral("folder permissions are tested on POSIX systems");
    return {};
#endif
}

// Opens `folder` to every user, so that one without root's rights may write
// into it.
void openToAll([[maybe_unused]] const QString& folder) {
#ifdef Q_OS_UNIX
    ::chmod(QFile::encodeName(folder).constData(), 0777);
#endif
}

// Lets the process see `folder` and what lies in it, as the user nobody
// needs for withoutWriteRight().
void letOthersIn([[maybe_unused]] const QString& folder) {
#ifdef Q_OS_UNIX
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#endif
}

// A small tmpfs over `folder`, for a full or write-protected file system,
// with the mount's `options`. Mounting needs root or the right to mount.
Held mountTmpfs([[maybe_unused]] const QString& folder, [[maybe_unused]] const char* options,
                QString& whyNot) {
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(folder);
    if (::mount("brisko-test", name.constData(), "tmpfs", 0, options) != 0) {
        whyNot = QStringLiteral("cannot mount a small tmpfs here: ") + qt_error_string(errno);
        return {};
    }
    // Detached, so that it goes even while something holds it.
    return holding([name] { ::umount2(name.constData(), MNT_DETACH); });
#else
    whyNot = QStringLiteral("a small file system of its own is mounted on Linux only");
    return {};
#endif
}

bool makeReadOnly([[maybe_unused]] const QString& folder) {
#ifdef Q_OS_LINUX
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
#else
    return false;
#endif
}

// Writes into the file `path` until its file system has no byte left.
bool fillUp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray page(4096, 'x');
    while (file.write(page) == page.size()) {
    }
    while (file.write("x", 1) == 1) {
    }
    return QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable() == 0;
}

// Makes empty files in `folder` until its file system has no inode left for
// one more, and says whether it still has room for the new file's bytes.
bool useUpInodes(const QString& folder) {
    for (int i = 0; QFile(folder + QStringLiteral("/leer%1").arg(i)).open(QIODevice::WriteOnly);
         ++i) {
        if (i == 1000) {
            return false;
        }
    }
    return QStorageInfo(folder).bytesAvailable() > kNew.size();
}

// Lets no file of this process grow beyond `bytes`, for as long as the
// result is held: a write beyond fails as on a full disk, but with room on
// the disk, so that no other reason explains it.
Held fileSizeLimit([[maybe_unused]] qint64 bytes, QString& whyNot) {
#ifdef Q_OS_UNIX
    rlimit before{};
    if (::getrlimit(RLIMIT_FSIZE, &before) != 0) {
        whyNot = qt_error_string(errno);
        return {};
    }
    rlimit limited = before;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    // A write beyond the limit gets EFBIG instead of the signal that ends the process.
    const auto handler = ::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        whyNot = qt_error_string(errno);
        ::signal(SIGXFSZ, handler);
        return {};
    }
    return holding([before, handler] {
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, handler);
    });
#else
    whyNot = QStringLiteral("a limit on the size of files is a POSIX thing");
    return {};
#endif
}

// Lets the process open no more files, for as long as the result is held.
// Not in a sanitizer build: UndefinedBehaviorSanitizer checks a virtual call
// through a pipe, which it could not open meanwhile.
Held noMoreOpenFiles(QString& whyNot) {
#ifdef __SANITIZE_ADDRESS__
    whyNot = QStringLiteral("the sanitizers need descriptors of their own");
    return {};
#elif defined(Q_OS_UNIX)
    rlimit before{};
    if (::getrlimit(RLIMIT_NOFILE, &before) != 0) {
        whyNot = qt_error_string(errno);
        return {};
    }
    // A new descriptor takes the lowest number free; from that number on,
    // none is allowed.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    if (lowestFree < 0) {
        whyNot = qt_error_string(errno);
        return {};
    }
    ::close(lowestFree);
    rlimit limited = before;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree);
    if (::setrlimit(RLIMIT_NOFILE, &limited) != 0) {
        whyNot = qt_error_string(errno);
        return {};
    }
    return holding([before] { ::setrlimit(RLIMIT_NOFILE, &before); });
#else
    whyNot = QStringLiteral("a limit on open files is a POSIX thing");
    return {};
#endif
}

// A symbolic link at `link` that points to `target`. Windows makes them only
// with a right of their own.
bool makeLink([[maybe_unused]] const QString& target, [[maybe_unused]] const QString& link,
              QString& whyNot) {
#ifdef Q_OS_UNIX
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
        0) {
        return true;
    }
    whyNot = qt_error_string(errno);
#else
    whyNot = QStringLiteral("symbolic links are tested on POSIX systems");
#endif
    return false;
}

// Keeps the file `path` from being replaced, for as long as the result is
// held: on Windows by keeping it open, as another program would (Qt opens it
// without the right to delete it); on Linux by mounting it over itself.
Held blockReplacing(const QString& path, QString& whyNot) {
#ifdef Q_OS_WIN
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        whyNot = file->errorString();
        return {};
    }
    return file;
#elif defined(Q_OS_LINUX)
    const QByteArray name = QFile::encodeName(path);
    if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0) {
        whyNot = QStringLiteral("cannot mount a file over itself here: ") + qt_error_string(errno);
        return {};
    }
    return holding([name] { ::umount2(name.constData(), MNT_DETACH); });
#else
    whyNot = QStringLiteral("no way to keep a file from being replaced here");
    (void)path;
    return {};
#endif
}

// ---------------------------------------------------------------------------
// The failures.

// A folder made ready for a save that fails, and what the save must say.
struct Trap {
    QString target;
    IoProblem problem = IoProblem::Other;
    // The file or folder the save names, natively written.
    QString detail;
    QString whyNot;  // the trap cannot be set here
    Held kept;       // what holds the trap during the whole test
    // What is done just before the save and undone just after it.
    std::function<Held(QString& whyNot)> arm;
};

Trap failsWith(const QString& target, IoProblem problem, const QString& detail = {}) {
    Trap trap;
    trap.target = target;
    trap.problem = problem;
    trap.detail = detail;
    return trap;
}

Trap cannotSet(const QString& whyNot) {
    Trap trap;
    trap.whyNot = whyNot;
    return trap;
}

Trap nameIsAFolder(const QString& folder) {
    EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("ordner.bas")));
    return failsWith(folder + QStringLiteral("/ordner.bas"), IoProblem::IsFolder);
}

Trap nameIsAPipe(const QString& folder) {
    const QString target = folder + QStringLiteral("/pipe.bas");
    QString whyNot;
    if (!makePipe(target, whyNot)) {
        return cannotSet(whyNot);
    }
    return failsWith(target, IoProblem::NotAFile);
}

Trap folderOnTheWayIsAFile(const QString& folder) {
    const QString file = folder + QStringLiteral("/datei");
    EXPECT_TRUE(writeBytes(file, kOld));
    return failsWith(file + QStringLiteral("/x.bas"), IoProblem::NotAFolder, native(file));
}

// The file is named, not the missing folders below it.
Trap fileFurtherUpTheWay(const QString& folder) {
    const QString file = folder + QStringLiteral("/datei");
    EXPECT_TRUE(writeBytes(file, kOld));
    return failsWith(file + QStringLiteral("/a/b/x.bas"), IoProblem::NotAFolder, native(file));
}

Trap folderIsMissing(const QString& folder) {
    return failsWith(folder + QStringLiteral("/fehlt/x.bas"), IoProblem::MissingFolder,
                     native(folder + QStringLiteral("/fehlt")));
}

// The folder the file would go into is named, not the first one missing.
Trap foldersAreMissing(const QString& folder) {
    return failsWith(folder + QStringLiteral("/fehlt/tiefer/x.bas"), IoProblem::MissingFolder,
                     native(folder + QStringLiteral("/fehlt/tiefer")));
}

Trap folderWithoutWriteRight(const QString& folder) {
    letOthersIn(folder);
    const QString locked = folder + QStringLiteral("/gesperrt");
    EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("gesperrt")));
    EXPECT_TRUE(writeBytes(locked + QStringLiteral("/x.bas"), kOld));
    QString whyNot;
    Held lockedUp = withoutWriteRight(locked, whyNot);
    if (!lockedUp) {
        return cannotSet(whyNot);
    }
    Trap trap = failsWith(locked + QStringLiteral("/x.bas"), IoProblem::NoPermission);
    trap.kept = lockedUp;
    trap.arm = heedingPermissions;
    return trap;
}

// A write-protected file in a folder that takes new files: on Windows a file
// with the read-only attribute.
Trap fileWithoutWriteRight(const QString& folder) {
    openToAll(folder);
    const QString target = folder + QStringLiteral("/x.bas");
    EXPECT_TRUE(writeBytes(target, kOld));
    EXPECT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadOther));
    Held writableAgain =
        holding([target] { QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner); });
    Trap trap = failsWith(target, IoProblem::NoPermission);
    trap.kept = writableAgain;
#ifdef Q_OS_UNIX
    trap.arm = heedingPermissions;
#endif
    return trap;
}

// A tmpfs over `folder`, mounted with `options`, that holds the old file,
// then is spoiled by `spoil` (`what` names it when that cannot be done), so
// that a save fails with `problem`.
Trap spoiledTmpfs(const QString& folder, const char* options, const std::function<bool()>& spoil,
                  const char* what, IoProblem problem) {
    QString whyNot;
    Held tmpfs = mountTmpfs(folder, options, whyNot);
    if (!tmpfs) {
        return cannotSet(whyNot);
    }
    const QString target = folder + QStringLiteral("/x.bas");
    EXPECT_TRUE(writeBytes(target, kOld));
    EXPECT_TRUE(spoil()) << what;
    Trap trap = failsWith(target, problem);
    trap.kept = tmpfs;
    return trap;
}

Trap writeProtectedFileSystem(const QString& folder) {
    return spoiledTmpfs(
        folder, "size=64k", [folder] { return makeReadOnly(folder); },
        "cannot make the tmpfs read-only", IoProblem::ReadOnly);
}

Trap fullFileSystem(const QString& folder) {
    return spoiledTmpfs(
        folder, "size=64k", [folder] { return fillUp(folder + QStringLiteral("/filler")); },
        "cannot fill the tmpfs", IoProblem::DiskFull);
}

// Room for the bytes, but no inode for one more file: as full as a disk.
Trap fileSystemWithoutInodes(const QString& folder) {
    return spoiledTmpfs(
        folder, "size=256k,nr_inodes=16", [folder] { return useUpInodes(folder); },
        "cannot use up the tmpfs's inodes", IoProblem::DiskFull);
}

// Writes that fail with room left on the disk, after `bytes` of the file.
Trap writeFailsAfter(const QString& folder, qint64 bytes) {
    const QString target = folder + QStringLiteral("/x.bas");
    EXPECT_TRUE(writeBytes(target, kOld));
    Trap trap = failsWith(target, IoProblem::FileTooLarge);
    trap.arm = [bytes](QString& whyNot) { return fileSizeLimit(bytes, whyNot); };
    return trap;
}

Trap writeFailsAtOnce(const QString& folder) {
    return writeFailsAfter(folder, 0);
}

// The system writes a part and refuses the rest only when asked again.
Trap writeStopsHalfWay(const QString& folder) {
    return writeFailsAfter(folder, kNew.size() / 2);
}

// The new file is written, but cannot take the name of the old one.
Trap nameCannotBeTaken(const QString& folder) {
    const QString target = folder + QStringLiteral("/x.bas");
    EXPECT_TRUE(writeBytes(target, kOld));
    QString whyNot;
    Held blocked = blockReplacing(target, whyNot);
    if (!blocked) {
        return cannotSet(whyNot);
    }
    Trap trap = failsWith(target, IoProblem::InUse);
    trap.kept = blocked;
    return trap;
}

Trap tooManyOpenFiles(const QString& folder) {
    const QString target = folder + QStringLiteral("/x.bas");
    EXPECT_TRUE(writeBytes(target, kOld));
    Trap trap = failsWith(target, IoProblem::TooManyOpenFiles);
    trap.arm = noMoreOpenFiles;
    return trap;
}

// A name longer than file systems take: 255 characters at most, on Linux
// and on Windows.
Trap nameTooLong(const QString& folder) {
    return failsWith(folder + QLatin1Char('/') + QString(256, u'n') + QStringLiteral(".bas"),
                     IoProblem::NameTooLong);
}

// Characters that Windows allows in no file name.
Trap nameWithForbiddenCharacter([[maybe_unused]] const QString& folder) {
#ifdef Q_OS_WIN
    return failsWith(folder + QStringLiteral("/x?.bas"), IoProblem::InvalidName);
#else
    return cannotSet(QStringLiteral("a POSIX name takes every character but the slash"));
#endif
}

// The name is a link that points into a folder that does not exist: the
// folder named is the one the link points into.
Trap linkIntoAMissingFolder(const QString& folder) {
    const QString target = folder + QStringLiteral("/x.bas");
    QString whyNot;
    if (!makeLink(folder + QStringLiteral("/fehlt/x.bas"), target, whyNot)) {
        return cannotSet(whyNot);
    }
    return failsWith(target, IoProblem::MissingFolder, native(folder + QStringLiteral("/fehlt")));
}

// A folder on the way is a link that points to itself.
Trap linkLoopOnTheWay(const QString& folder) {
    const QString loop = folder + QStringLiteral("/schleife");
    QString whyNot;
    if (!makeLink(loop, loop, whyNot)) {
        return cannotSet(whyNot);
    }
    return failsWith(loop + QStringLiteral("/x.bas"), IoProblem::TooManyLinks);
}

// A file of the kernel's, whose folder makes no new files: the system finds
// nothing there by the new file's name. Whoever may not write the file is
// told so first.
Trap fileOfTheKernel(const QString&) {
#ifdef Q_OS_LINUX
    const QString target = QStringLiteral("/proc/version");
    if (!QFileInfo(target).isFile()) {
        return cannotSet(QStringLiteral("no /proc/version here"));
    }
    if (!QFileInfo(target).isWritable()) {
        return failsWith(target, IoProblem::NoPermission);
    }
    return failsWith(target, IoProblem::FolderTakesNoFiles, QStringLiteral("/proc"));
#else
    return cannotSet(QStringLiteral("/proc/version is Linux's"));
#endif
}

struct Failure {
    const char* name;
    Trap (*set)(const QString& folder);
};

void PrintTo(const Failure& c, std::ostream* out) {
    *out << c.name;
}

class FailedSaveTest : public ::testing::TestWithParam<Failure> {};

TEST_P(FailedSaveTest, NamesTheReasonAndLeavesEverythingAsItWas) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    Trap trap = GetParam().set(folder);
    if (!trap.whyNot.isEmpty()) {
        GTEST_SKIP() << trap.whyNot.toStdString();
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the trap is not set";
    const std::string before = contents(folder);

    std::optional<IoFailure> failure;
    {
        QString whyNot;
        const Held armed = trap.arm ? trap.arm(whyNot) : Held();
        if (!whyNot.isEmpty()) {
            GTEST_SKIP() << whyNot.toStdString();
        }
        failure = saveAtomically(trap.target, kNew);
    }

    ASSERT_TRUE(failure.has_value()) << "saved";
    EXPECT_EQ(failure->problem, trap.problem) << WriteFailureReason(*failure);
    EXPECT_EQ(failure->detail, trap.detail.toStdString());
    EXPECT_EQ(contents(folder), before);
}

const Failure kFailures[] = {
    {"NameIsAFolder", nameIsAFolder},
    {"NameIsAPipe", nameIsAPipe},
    {"FolderOnTheWayIsAFile", folderOnTheWayIsAFile},
    {"FileFurtherUpTheWay", fileFurtherUpTheWay},
    {"FolderIsMissing", folderIsMissing},
    {"FoldersAreMissing", foldersAreMissing},
    {"FolderWithoutWriteRight", folderWithoutWriteRight},
    {"FileWithoutWriteRight", fileWithoutWriteRight},
    {"WriteProtectedFileSystem", writeProtectedFileSystem},
    {"FullFileSystem", fullFileSystem},
    {"WriteFailsAtOnce", writeFailsAtOnce},
    {"WriteStopsHalfWay", writeStopsHalfWay},
    {"NameCannotBeTaken", nameCannotBeTaken},
    {"FileSystemWithoutInodes", fileSystemWithoutInodes},
    {"TooManyOpenFiles", tooManyOpenFiles},
    {"NameTooLong", nameTooLong},
    {"NameWithForbiddenCharacter", nameWithForbiddenCharacter},
    {"LinkIntoAMissingFolder", linkIntoAMissingFolder},
    {"LinkLoopOnTheWay", linkLoopOnTheWay},
    {"FileOfTheKernel", fileOfTheKernel},
};
INSTANTIATE_TEST_SUITE_P(SaveAtomically, FailedSaveTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brisko::ui

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// Why a file could not be saved, the output could not be written or the
// input could not be read, sorted into what a user can act on. The timer
// window's save and brisko-cli's output and input share these kinds and
// their German reasons (messages.h); each system sorts its own error codes
// into them in one place (platform/system_error.h). A read meets only some
// of them: IsFolder, NoPermission, DeviceError, OutOfMemory, Closed and
// Other.
enum class IoProblem {
    // What the program finds on the way to the file.
    IsFolder,            // the name is that of a folder; for a read, the system finds that the
                         // input is one
    NotAFile,            // the name is that of a device, a pipe or the like
    NotAFolder,          // a folder on the way is a file; the detail names it
    MissingFolder,       // a folder on the way does not exist; the detail names it
    FolderTakesNoFiles,  // the folder is there but makes no new files (as /proc); the detail
                         // names it
    // What the system reports.
    DiskFull,          // no room left on the drive, for the data or for one more file
    QuotaExceeded,     // the user's disk quota is used up
    FileTooLarge,      // the file would grow beyond the largest size allowed
    NameTooLong,       // a name in the path, or the path as a whole, is too long
    InvalidName,       // the name has characters or a form that the file system refuses
    Rejected,          // the target takes neither such a name nor such data
    NoPermission,      // writing, or reading, there is not allowed
    ReadOnly,          // the drive or file system is write-protected
    TooManyLinks,      // the path runs through too many symbolic links, or round in a loop
    InUse,             // another program or the system holds the file
    DeviceError,       // the drive or device reports a fault
    TooManyOpenFiles,  // the program or the system has too many files open
    OutOfMemory,       // the memory does not suffice
    PipeClosed,        // the program at the other end of the pipe stopped reading
    Closed,            // there is no open standard output or input (a shell's ">&-", "<&-")
    Other,             // any other error: the reason gives its number
};

struct IoFailure {
    IoProblem problem = IoProblem::Other;
    // The system's own code: errno on POSIX systems, GetLastError() on
    // Windows; 0 where the system gave none.
    std::int64_t code = 0;
    // For Other: the system's German description of the code, where it has
    // one; otherwise empty.
    std::string systemText = {};
    // For NotAFolder, MissingFolder and FolderTakesNoFiles: the file or
    // folder, as the user reads its name; empty where it is not known.
    std::string detail = {};
};

}  // namespace brisko

// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko::cli {

// Why a write to standard output failed, sorted into what a user can act on.
// Each platform sorts its own error codes into these; the German reason for
// each is in one place, WriteFailedMessage.
enum class WriteProblem {
    DiskFull,      // no room left on the drive, or the disk quota is used up
    FileTooLarge,  // the file has reached the largest size allowed
    Closed,        // there is no open standard output (a shell's ">&-")
    PipeClosed,    // the program at the other end of the pipe stopped reading
    ReadOnly,      // the drive is write-protected
    NoPermission,  // writing there is not allowed
    DeviceError,   // the drive or device reports a fault
    Other,         // any other error; the message gives its number
};

struct WriteFailure {
    WriteProblem problem = WriteProblem::Other;
    // The system's own code: errno on POSIX systems, GetLastError() on Windows.
    std::int64_t code = 0;
};

// "Die Ausgabe konnte nicht geschrieben werden: " and the reason, one line.
std::string WriteFailedMessage(const WriteFailure& failure);

}  // namespace brisko::cli
